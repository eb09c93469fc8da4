#pragma once

// The customer-service item that every side menu lists after its switches.

class BaseScene;
class MenuPage;

void addServiceItem(MenuPage* menu);
/// Opens customer service for the scene when the item is that one; false for any other item.
bool openServiceItem(BaseScene* scene, int item);
