/*
 * Builds the online menu's side menu and acts on the chosen item. onButtonSetting fills a new
 * MenuPage, whose selection comes back through onMenu; shared switches and dialogs get the id
 * first, and the rest is handled here. Both leaving and a confirmed account switch end in the
 * log-in scene, but only the switch forgets the stored log-in.
 */
#include "scenes/SceneSelectConnect.h"

#include "app/App.h"
#include "assets/Texture.h"
#include "dialogs/DialogMessage.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "foundation/ProfileSqlite.h"
#include "scenes/SceneWelcome.h"
#include "scenes/SideMenu.h"
#include "widgets/MenuPage.h"

namespace {

// The value between these two, 1006, is kMenuLeave in the class; all three share one switch in
// onMenu and have to stay distinct.
enum OnlineMenuItem { kMenuSwitchAccount = 1005, kMenuLanguage = 1007 };

/// What the log-in scene remembers of the last log-in, so that it is not repeated.
constexpr std::string_view kSignInKeys[] = {
    "LastLoginType", "LastLoginData1", "LastLoginData2",    "SignInAppleData",   "SignInFBData1",
    "SignInFBData2", "SignInFBData3",  "SignInGoogleData1", "SignInGoogleData2",
};

} // namespace

void SceneSelectConnect::onButtonSetting()
{
    MenuPage* menu = MenuPage::create();
    menu->onSelect = [this](MenuPage* page, int id) { onMenu(page, id); };
    addChild(menu);
    addLeadingItems(menu);
    addReferrerItem(menu);
    menu->addItem(kMenuLanguage, localized("menu_language"), atlasSelect, "mn_language");
    // Only a member logged in by code gets the item for switching accounts.
    if (MemberState::loginKind == LoginKind::Code)
        menu->addItem(kMenuSwitchAccount, localized("menu_switch"), atlasSelect, "mn_logout");
    menu->addItem(kMenuLeave, localized("menu_exit"), atlasSelect, "mn_exit");
    menu->showMenu();
}

void SceneSelectConnect::onMenu(MenuPage* /*menu*/, int id)
{
    App::playSound(SOUNDID::Click);
    clearFocus();
    // Each call returns true when the id was its own; the second is not tried after the first has
    // taken it.
    if (toggleSwitch(id, &App::playSelect) || openDialogItem(this, id))
        return;
    switch (id) {
    case kMenuLanguage:
        showLanguagePicker(this, MenuMode::Online);
        break;
    case kMenuSwitchAccount:
        askToSwitchAccount();
        break;
    case kMenuLeave:
        // The log-in scene signs the member out.
        App::showSceneLoading();
        switchScene(this, SceneWelcome::create());
        break;
    default:
        break;
    }
}

void SceneSelectConnect::askToSwitchAccount()
{
    auto* dialog =
        DialogMessage::createDialog(this, DialogMessage::kOk | DialogMessage::kCancel,
                                    localized("selectconnect_switch_title"), localized("selectconnect_switch_message"));
    dialog->onResult = [this](DialogMessage*, DialogResult result) {
        if (result != DialogResult::Confirm)
            return;
        // The keys go before the scene changes, so that the new log-in scene finds none of them.
        // Cancelling returns above and leaves them stored.
        for (const std::string_view key : kSignInKeys)
            ProfileSqlite::getInstance()->remove(key);
        App::showSceneLoading();
        switchScene(this, SceneWelcome::create());
    };
    dialog->show();
}
