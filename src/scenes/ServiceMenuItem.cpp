/*
 * Adds the customer-service item to a side menu and opens its dialog when that item is picked,
 * telling the caller whether it was.
 */
#include "scenes/ServiceMenuItem.h"

#include "assets/Texture.h"
#include "foundation/Language.h"
#include "member/DialogService.h"
#include "scenes/SideMenu.h"
#include "widgets/MenuPage.h"

void addServiceItem(MenuPage* menu)
{
    menu->addItem(kMenuService, localized("menu_service"), atlasSelect, "mn_service");
}

bool openServiceItem(BaseScene* scene, int item)
{
    if (item != kMenuService)
        return false;
    DialogService::createDialog(scene)->show();
    return true;
}
