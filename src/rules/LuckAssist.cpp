/*
 * Works out a percent chance from a hand's points and, when a random draw falls below it, swaps a
 * useful tile to the front of the wall.
 */
#include "rules/LuckAssist.h"

#include "foundation/core/Random.h"
#include "rules/CKivCard.h"
#include "rules/TileWall.h"

#include <algorithm>
#include <random>

uint32_t LuckAssist::chanceFor(const CKivCard& hand) const
{
    // With the default factor of 10000, 30000 points are 3 steps and lower the local player's 10
    // percent to 7.
    const auto steps = [&](uint32_t factor) { return factor == 0 ? 0 : static_cast<uint32_t>(hand.points / factor); };
    if (hand.userId == kLocalPlayerId)
        return std::max(player - std::min(steps(factorp), player), minp);
    // The sum is taken in 64 bits so that it can't wrap before the limit applies.
    return static_cast<uint32_t>(std::min<uint64_t>(uint64_t{computer} + steps(factorc), maxc));
}

void LuckAssist::assist(const CKivCard& hand, TileWall& wall) const
{
    const uint32_t chance = chanceFor(hand);
    if (chance == 0 || static_cast<uint32_t>(randomInt31()) % kCertain >= chance || hand.readyDeclared)
        return;

    std::vector<Tile> useful = hand.getUsefulCards();
    std::ranges::shuffle(useful, std::mt19937(std::random_device()()));
    for (Tile tile : useful) {
        if (Tile* place = wall.find(tile)) {
            // A swap keeps the wall's set of tiles unchanged.
            std::swap(*place, wall.tiles[wall.front]);
            return;
        }
    }
}
