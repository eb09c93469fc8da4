/*
 * Makes the menu and lobby scenes and returns them as `BaseScene`, so that callers need none of
 * the scenes' own headers; a mode other than offline or online gives the log-in scene.
 */
#include "app/MenuScenes.h"

#include "scenes/SceneLobby.h"
#include "scenes/SceneSelectConnect.h"
#include "scenes/SceneSelectSingle.h"
#include "scenes/SceneWelcome.h"

BaseScene* createMenuScene(MenuMode mode)
{
    switch (mode) {
    case MenuMode::Offline:
        return SceneSelectSingle::create();
    case MenuMode::Online:
        return SceneSelectConnect::create();
    default:
        return SceneWelcome::create();
    }
}

BaseScene* createLobbyScene()
{
    return SceneLobby::create();
}
