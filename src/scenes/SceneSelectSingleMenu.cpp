// The offline menu's side menu: music, sounds, customer service, the news, the test hand, the invitation of friends,
// the language and the way out; and its cancel keys.

#include "app/App.h"
#include "app/MenuScenes.h"
#include "assets/Texture.h"
#include "dialogs/DialogMjKeyboard.h"
#include "foundation/Language.h"
#include "scenes/SceneSelectSingle.h"
#include "scenes/SideMenu.h"
#include "table/TableValues.h"
#include "widgets/Labels.h"
#include "widgets/MenuPage.h"

namespace {

enum MenuItem { TestHand = 1005, Exit = 1006, ChooseLanguage = 1007 };

} // namespace

void SceneSelectSingle::onButtonSetting()
{
    MenuPage* menu = MenuPage::create();
    menu->onSelect = [this](MenuPage*, int id) { onMenu(id); };
    addLeadingItems(menu);
    if (TableValues::debugMode)
        menu->addItem(TestHand, "-------", atlasSelect, "mn_option");
    addReferrerItem(menu);
    menu->addItem(ChooseLanguage, localized("menu_language"), atlasSelect, "mn_language");
    menu->addItem(Exit, localized("menu_exit"), atlasSelect, "mn_exit");
    addChild(menu);
    menu->showMenu();
}

void SceneSelectSingle::onMenu(int itemId)
{
    App::playSound(SOUNDID::Click);
    clearFocus();
    if (toggleSwitch(itemId, &App::playSelect) || openDialogItem(this, itemId))
        return;
    switch (itemId) {
    case TestHand:
        if (TableValues::debugMode) {
            auto* dialog = DialogMjKeyboard::createDialog(this);
            dialog->onResult = [](DialogMjKeyboard*, DialogResult result, const auto& tiles) {
                if (result == DialogResult::Confirm && TableValues::debugMode)
                    TableValues::debugPresetHand = tiles;
            };
            dialog->show();
        }
        break;
    case ChooseLanguage:
        ::showLanguagePicker(this, MenuMode::Offline);
        break;
    case Exit:
        leaveForLogin();
        break;
    default:
        break;
    }
}

void SceneSelectSingle::leaveForLogin()
{
    App::showSceneLoading();
    switchScene(this, createMenuScene(MenuMode::Login));
}

bool SceneSelectSingle::onKeyboard(KeyAction action, KeyCode key)
{
    if (BaseScene::onKeyboard(action, key))
        return true;
    if (isLeavingKey(key) && !hasDialog())
        leaveForLogin();
    return false;
}
