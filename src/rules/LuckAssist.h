#pragma once

#include <cstdint>

class CKivCard;
struct TileWall;

/// Now and then brings a tile that helps the player to the front of the wall. The poorer the local player, the more
/// often it helps them; for everyone else the chance grows with their points.
struct LuckAssist
{
    static constexpr uint16_t kLocalPlayerId = 1;
    static constexpr uint32_t kCertain = 100;

    // Chances in percent: where the local player's and the others' start, and the limit that each moves towards.
    uint32_t player = 10;
    uint32_t computer = 0;
    uint32_t minp = 0;
    uint32_t maxc = 10;
    // The points that move the chance by one percent; 0 for no effect.
    uint32_t factorp = 10000;
    uint32_t factorc = 0;

    uint32_t chanceFor(const CKivCard& hand) const;
    /// Called before the hand draws from the front.
    void assist(const CKivCard& hand, TileWall& wall) const;
};
