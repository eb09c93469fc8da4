/*
 * Supplies menu rows that several scenes share and carries out what a player picks from them. The
 * texts and icons of the two switches follow the App flags at the moment the rows are added. A
 * picked id can be offered to openDialogItem and then to toggleSwitch: both answer whether it was
 * theirs, so a caller can go on to its own ids after two refusals.
 */
#include "scenes/SideMenu.h"

#include "app/App.h"
#include "app/BaseScene.h"
#include "app/SceneSwitchLanguage.h"
#include "assets/Texture.h"
#include "dialogs/DialogNews.h"
#include "foundation/Language.h"
#include "member/DialogReferrer.h"
#include "member/DialogService.h"
#include "widgets/CSpinnerEx.h"
#include "widgets/Labels.h"
#include "widgets/MenuPage.h"

namespace {

// The place in this list is the language's number: the picker starts at App::language and hands
// the chosen row on as the new language. Reordering the keys would therefore attach the names to
// the wrong languages.
constexpr const char* kLanguageNames[] = {"language_0", "language_1", "language_2"};
constexpr float kPickerFontSize = 32;
constexpr float kPickerHeight = 360;

} // namespace

void addLeadingItems(MenuPage* menu)
{
    menu->addItem(kMenuMusic, localized(App::musicOn ? "menu_musicoff" : "menu_musicon"), atlasSelect,
                  App::musicOn ? "mn_music2" : "mn_music1");
    menu->addItem(kMenuSound, localized(App::soundOn ? "menu_soundoff" : "menu_soundon"), atlasSelect,
                  App::soundOn ? "mn_sound2" : "mn_sound1");
    menu->addItem(kMenuService, localized("menu_service"), atlasSelect, "mn_service");
    menu->addItem(kMenuNews, localized("menu_notice"), atlasSelect, "mn_news");
}

bool openDialogItem(BaseScene* scene, int item)
{
    switch (item) {
    case kMenuService:
        DialogService::createDialog(scene)->show();
        return true;
    case kMenuNews:
        DialogNews::createDialog(scene)->show();
        return true;
    case kMenuReferrer:
        DialogReferrer::createDialog(scene)->show();
        return true;
    default:
        return false;
    }
}

void addReferrerItem(MenuPage* menu)
{
    if (App::referrer)
        menu->addItem(kMenuReferrer, localized("menu_referrer"), atlasSelect, "mn_referrer");
}

bool toggleSwitch(int item, void (*playMusic)(bool))
{
    if (item == kMenuMusic) {
        // The flag has to change first, because playMusic is passed the state that holds after the
        // switch.
        App::toggleMusic();
        playMusic(App::musicOn);
        return true;
    }
    if (item == kMenuSound) {
        App::toggleSound();
        return true;
    }
    return false;
}

void showLanguagePicker(BaseScene* scene, MenuMode returnTo)
{
    std::vector<std::string> names;
    for (const char* key : kLanguageNames)
        names.push_back(localized(key));
    CSpinnerEx* picker = CSpinnerEx::create(kGameFont, true);
    picker->setName("type");
    picker->setItems(names);
    setListBar(*picker, localized("title_language"), kPickerFontSize);
    picker->setRowFontSize(kPickerFontSize);
    picker->setSelectedIndex(App::language);
    picker->setListSize(App::designSize.width, kPickerHeight);
    picker->onSelected = [scene, returnTo](CSpinnerEx*, int index) {
        // Just 0 to 2 stand for a language. Any other index, such as -1, ends here, before the tap
        // count is cleared or the scene is left.
        if (index < 0 || index >= static_cast<int>(std::size(kLanguageNames)))
            return;
        App::logoTapCount = 0;
        SceneSwitchLanguage::start(scene, returnTo, index);
    };
    scene->addChild(picker, 1);
    picker->show();
}
