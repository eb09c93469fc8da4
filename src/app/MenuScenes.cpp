#include "app/MenuScenes.h"

#include "app/App.h"
#include "app/BaseScene.h"
#include "assets/Global.h"
#include "scenes/SceneLobby.h"
#include "scenes/SceneSelectConnect.h"
#include "scenes/SceneSelectSingle.h"
#include "scenes/SceneWelcome.h"

namespace {

BaseScene* createWallpaperScene(SceneId id)
{
    BaseScene* scene = BaseScene::create(id);
    Global::createWallpaper(scene, id != SceneId::Welcome);
    App::hideSceneLoading();
    return scene;
}

} // namespace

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
