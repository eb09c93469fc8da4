#pragma once

#include "rules/Tile.h"

#include <array>
#include <vector>

/// The offline server's wall. Turns draw from the front, replacements from the back; a place drawn from holds 0.
struct TileWall
{
    std::array<Tile, kWallSize> tiles{};
    int front = 0;
    int back = kWallSize - 1;

    /// All 144 tiles, in the order of their codes.
    void buildWall();
    void shuffle();

    /// Both give 0 once the wall is empty.
    Tile drawFront();
    /// The back is taken stack by stack, upper tile first: places 142, 143, 140, 141 and so on.
    Tile drawBack();

    int size() const { return back - front + 1; }
    /// The last sixteen tiles are not drawn in turn.
    bool isExhausted() const;
    std::vector<Tile> remainingTiles() const;
    /// The first place that still holds the tile, or null.
    Tile* find(Tile tile);
};
