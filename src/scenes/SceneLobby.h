#pragma once

#include "app/BaseScene.h"

/// The tables of a game server. It takes over the open connection, and hands it on to the table.
class SceneLobby : public BaseScene
{
public:
    static SceneLobby* create();
};
