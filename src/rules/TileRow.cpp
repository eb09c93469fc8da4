/*
 * Removes and sorts tiles within the row's own fixed array.
 */
#include "rules/TileRow.h"

bool TileRow::take(std::initializer_list<int> wanted)
{
    // Works on a copy, so a tile missing halfway leaves this row as it was.
    TileRow rest = *this;
    for (int tile : wanted) {
        Tile* const last = rest.tiles_.data() + rest.size_;
        Tile* const found = std::find(rest.tiles_.data(), last, tile);
        if (found == last)
            return false;
        std::copy(found + 1, last, found);
        --rest.size_;
    }
    *this = rest;
    return true;
}

void TileRow::sort()
{
    std::sort(tiles_.data(), tiles_.data() + size_);
}
