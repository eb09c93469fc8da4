#pragma once

#include "app/SceneId.h"

class BaseScene;

/// A new log-in scene, offline menu or online menu.
BaseScene* createMenuScene(MenuMode mode);
/// A new lobby, which takes over the open connection to the game server.
BaseScene* createLobbyScene();
