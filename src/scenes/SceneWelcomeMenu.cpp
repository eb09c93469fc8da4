#include "scenes/SceneWelcome.h"

#include "app/App.h"
#include "assets/Texture.h"
#include "foundation/Language.h"
#include "scenes/SideMenu.h"
#include "widgets/MenuPage.h"

namespace {

enum WelcomeMenuItem { kMenuLanguage = 1005, kMenuExit = 1010 };

} // namespace

void SceneWelcome::onButtonSetting()
{
    MenuPage* menu = MenuPage::create();
    menu->onSelect = [this](MenuPage* page, int id) { onMenu(page, id); };
    addChild(menu);
    addSwitchItems(menu);
    menu->addItem(kMenuLanguage, localized("menu_language"), atlasSelect, "mn_language");
    menu->addItem(kMenuExit, localized("menu_exit"), atlasSelect, "mn_exit");
    menu->showMenu();
}

void SceneWelcome::onMenu(MenuPage* /*menu*/, int id)
{
    if (toggleSwitch(id, &App::playMusic))
        return;
    if (id == kMenuLanguage)
        showLanguagePicker(this, MenuMode::Login);
    else if (id == kMenuExit)
        exitApp();
}
