// The offline menu's side menu: music, sounds, customer service, the news, the test hand, the invitation of friends,
// the language and the way out; and its cancel keys.

#include "app/App.h"
#include "app/MenuScenes.h"
#include "app/SceneSwitchLanguage.h"
#include "assets/Texture.h"
#include "dialogs/DialogMjKeyboard.h"
#include "foundation/Language.h"
#include "scenes/SceneSelectSingle.h"
#include "scenes/SideMenu.h"
#include "table/TableValues.h"
#include "widgets/CSpinnerEx.h"
#include "widgets/Labels.h"
#include "widgets/MenuPage.h"

namespace {

enum MenuItem { TestHand = 1005, Exit = 1006, ChooseLanguage = 1007 };

constexpr float kPickerFontSize = 32;
constexpr ax::Size kPickerListSize{1280, 360};
// The bar above the list is ivory.
constexpr ax::Color4B kPickerTitle{30, 27, 26, 255};
constexpr ax::Color4B kPickerOk{15, 90, 69, 255};
constexpr ax::Color4B kPickerCancel{200, 55, 45, 255};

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
        showLanguagePicker();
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

void SceneSelectSingle::showLanguagePicker()
{
    CSpinnerEx* picker = CSpinnerEx::create(kGameFont, true);
    picker->setName("type");
    picker->setItems({localized("language_0"), localized("language_1"), localized("language_2")});
    picker->setTitle(localized("title_language"), kPickerFontSize, kPickerTitle);
    picker->setOkButton(localized("btn_ok"), kPickerFontSize, kPickerOk);
    picker->setCancelButton(localized("btn_cancel"), kPickerFontSize, kPickerCancel);
    picker->setRowFontSize(kPickerFontSize);
    picker->setListSize(kPickerListSize.width, kPickerListSize.height);
    picker->setSelectedIndex(App::language);
    picker->onSelected = [this](CSpinnerEx*, int language) {
        if (language < 0)
            return;
        App::logoTapCount = 0;
        SceneSwitchLanguage::start(this, MenuMode::Offline, language);
    };
    addChild(picker, 1);
    picker->show();
}
