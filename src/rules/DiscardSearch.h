#pragma once

// How the computer player finds the tile that it misses least.

#include "rules/CKivCard.h"

#include <array>

/// What a player knows while choosing a discard.
struct DiscardOutlook
{
    /// The discards and the exposed melds.
    TileCounts visible;
    /// The player's own tiles, melds included.
    TileCounts held;
    /// Barred tiles; 0 for none.
    std::array<Tile, 2> avoid{};
};

using TileRatings = std::array<int, TileRow::kCapacity>;

/// Rates each of the sorted tiles that are left once some sets are put aside: the higher, the more worth keeping.
TileRatings evaluateRest(const TileRow& rest, const DiscardOutlook& outlook);

/// Puts sets and a pair aside in every way and gives the tile that was most often rated lowest; 0 when there is none.
Tile searchDiscard(const TileRow& sorted, int meldCount, const DiscardOutlook& outlook);
