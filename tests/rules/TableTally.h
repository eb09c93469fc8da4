#pragma once

#include "rules/TableState.h"

#include <gtest/gtest.h>

/// Whether every one of the 144 tiles lies exactly once in a hand, a meld, the flowers, the discards or the wall.
/// `inHand` is a tile that has left the wall and is yet to reach the hand that drew it.
testing::AssertionResult holdsEveryTileOnce(const TableState& table, Tile inHand = Tiles::None);
