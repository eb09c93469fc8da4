#pragma once

// What the options of the offline and of the online table have in common. Places are on the dialog's page.

#include <string_view>

class BaseDialog;

/// Gives the dialog its size, its background, its title and the player's figures at this table, each of which is
/// named after the key of its heading.
void addOptionsPage(BaseDialog* dialog);
/// The heading of the row whose bottom edge is at `y`.
void addOptionCaption(BaseDialog* dialog, std::string_view key, float y);

/// The row of check boxes "cloth0" to "cloth4", of which at most one is checked: at first the table's present cloth.
void addClothChoice(BaseDialog* dialog, float y);
/// Makes the checked cloth, if there is one, that of this table and of later ones.
void storeClothChoice(const BaseDialog* dialog);
