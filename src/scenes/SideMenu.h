#pragma once

// What the side menus of the log-in scene, of the online menu, of the lobby and of the offline menu share.

#include "app/SceneId.h"

class BaseScene;
class MenuPage;

enum SideMenuItem {
    kMenuMusic = 1001,
    kMenuSound = 1002,
    kMenuService = 1003,
    kMenuNews = 1004,
    kMenuReferrer = 1008,
};

/// What every side menu lists first: the music and the sound switch, each showing what choosing it does, customer
/// service and the news.
void addLeadingItems(MenuPage* menu);
/// Opens the dialog of the service, news or referral item over the scene; false for any other item.
bool openDialogItem(BaseScene* scene, int item);
/// Turns the music or the sound over; false for any other item. `playMusic` starts or stops the scene's music.
bool toggleSwitch(int item, void (*playMusic)(bool));
/// The invitation to bring friends, while the server runs referrals.
void addReferrerItem(MenuPage* menu);
/// Asks for the interface language and, once one is chosen, reloads the texts and returns to a new `returnTo`.
void showLanguagePicker(BaseScene* scene, MenuMode returnTo);
