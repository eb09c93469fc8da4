/*
 * Builds, shuffles and deals out the wall by moving two indexes towards each other over a fixed
 * array. Each draw leaves None in its place, and the searches rely on that to tell what is left.
 * Build first, then shuffle before drawing, since the shuffle moves all 144 places.
 */
#include "rules/TileWall.h"

#include "foundation/core/Random.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

constexpr int kShufflePasses = 3;
constexpr int kDeadWallSize = 16;

} // namespace

void TileWall::buildWall()
{
    auto next = tiles.begin();
    // Codes between the groups, such as 20 or 45, have 0 copies and write nothing; 27 * 4 + 7 * 4
    // + 8 fills the 144 places exactly.
    for (int tile = Tiles::FirstSuit; tile <= Tiles::Bamboo; ++tile)
        next = std::fill_n(next, copiesOf(tile), static_cast<Tile>(tile));
    front = 0;
    back = kWallSize - 1;
}

void TileWall::shuffle()
{
    for (int pass = 0; pass < kShufflePasses; ++pass) {
        for (int left = kWallSize; left > 0; --left)
            std::swap(tiles[randomInt31() % left], tiles[left - 1]);
    }
}

Tile TileWall::drawFront()
{
    return size() > 0 ? std::exchange(tiles[front++], Tiles::None) : Tiles::None;
}

Tile TileWall::drawBack()
{
    if (size() <= 0)
        return Tiles::None;
    // Swaps the two places of a stack: back 143 takes 142, then back 142 takes 143.
    const int place = back % 2 == 0 ? back + 1 : back - 1;
    --back;
    return std::exchange(tiles[place], Tiles::None);
}

bool TileWall::isExhausted() const
{
    return size() <= kDeadWallSize;
}

std::vector<Tile> TileWall::remainingTiles() const
{
    std::vector<Tile> remaining;
    std::ranges::remove_copy(tiles, std::back_inserter(remaining), Tiles::None);
    return remaining;
}

Tile* TileWall::find(Tile tile)
{
    const auto found = std::ranges::find(tiles, tile);
    // None would match a place already drawn from, so it is ruled out.
    return tile != Tiles::None && found != tiles.end() ? &*found : nullptr;
}
