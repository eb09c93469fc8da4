#pragma once

// Hands written as text: digits before m, p or s are suit tiles and before f flowers; E S W N are the winds and
// G R B the green, red and blank dragons. [...] is an exposed meld and (...) a concealed kong.

#include "rules/CKivCard.h"

#include <string_view>

TileRow tilesOf(std::string_view text);
Tile tileOf(std::string_view text);

/// Resets the hand and fills it with the melds, flowers and concealed tiles of the text.
void setHand(CKivCard& hand, std::string_view text);
