/*
 * Switches the language by way of a scene of its own: `start` stores and loads the language before
 * the menu is left, `onCreate` replaces the pictures and asks for the broadcast anew, and its
 * result leads back to a menu.
 */
#include "app/SceneSwitchLanguage.h"

#include "app/App.h"
#include "app/MenuScenes.h"
#include "foundation/ProfileSqlite.h"
#include "net/HttpData.h"
#include "platform/engine/actions/Actions.h"

namespace {

constexpr float kReturnSeconds = 1.f;

} // namespace

void SceneSwitchLanguage::start(BaseScene* menu, MenuMode returnTo, int language)
{
    ProfileSqlite::getInstance()->setInt("Language", language);
    App::loadLanguage(language);
    App::updateWindowTitle();
    // Carries the way back across the switch, since `create` takes no argument;
    // `onBroadcastResult` reads it.
    App::menuMode = returnTo;
    App::showSceneLoading();
    switchScene(menu, create());
}

void SceneSwitchLanguage::onCreate()
{
    BaseScene::onCreate();
    App::loadLocaleAtlas();
    App::marqueeItems.clear();
    App::sayLines.clear();
    HttpData::getBroadcast(
        [self = ax::RefPtr(this)](bool answered, std::string_view body) { self->onBroadcastResult(answered, body); });
}

void SceneSwitchLanguage::onBroadcastResult(bool answered, std::string_view body)
{
    App::readBroadcast(answered, body);
    // Runs whether or not the server answered, so a failed request still leads back to the menu.
    runAction(ax::Sequence::create(ax::DelayTime::create(kReturnSeconds),
                                   [this] { switchScene(this, createMenuScene(App::menuMode)); }));
}
