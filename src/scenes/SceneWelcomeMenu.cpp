/*
 * Builds the side menu of the welcome scene and acts on the item that is picked. The page hands
 * the picked id to onMenu, where the helpers shared with other menus look at it first and the
 * switch takes what they leave.
 */
#include "scenes/SceneWelcome.h"

#include "app/App.h"
#include "assets/Texture.h"
#include "dialogs/DialogAgreement.h"
#include "foundation/Language.h"
#include "member/DialogTransfer.h"
#include "scenes/SideMenu.h"
#include "widgets/MenuPage.h"

namespace {

enum WelcomeMenuItem { kMenuLanguage = 1005, kMenuTransfer = 1006, kMenuAgreement = 1007, kMenuExit = 1010 };

} // namespace

void SceneWelcome::onButtonSetting()
{
    MenuPage* menu = MenuPage::create();
    menu->onSelect = [this](MenuPage* page, int id) { onMenu(page, id); };
    addChild(menu);
    addLeadingItems(menu);
    menu->addItem(kMenuLanguage, localized("menu_language"), atlasSelect, "mn_language");
    menu->addItem(kMenuTransfer, localized("menu_transfer"), atlasSelect, "mn_transfer");
    menu->addItem(kMenuAgreement, localized("menu_agreement"), atlasSelect, "mn_agreement");
    addReferrerItem(menu);
    menu->addItem(kMenuExit, localized("menu_exit"), atlasSelect, "mn_exit");
    menu->showMenu();
}

void SceneWelcome::onMenu(MenuPage* /*menu*/, int id)
{
    // The first helper that returns true ends the work, so an id it claims never reaches the
    // switch. The page must stay unused here, because onButtonForgotten calls this method with a
    // null one.
    if (toggleSwitch(id, &App::playMusic) || openDialogItem(this, id))
        return;
    switch (id) {
    case kMenuLanguage:
        showLanguagePicker(this, MenuMode::Login);
        break;
    case kMenuTransfer:
        DialogTransfer::createDialog(this)->show();
        break;
    case kMenuAgreement:
        DialogAgreement::createDialog(this, DialogAgreement::Mode::ReadOnly)->show();
        break;
    case kMenuExit:
        exitApp();
        break;
    default:
        break;
    }
}
