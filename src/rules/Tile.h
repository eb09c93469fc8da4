#pragma once

// Tile codes, as they travel in messages and lie in hands: the tens digit is the suit, the units digit the rank.

#include <cstdint>

using Tile = uint8_t;

namespace Tiles {

inline constexpr Tile None = 0;
inline constexpr Tile FirstSuit = 11;
inline constexpr Tile LastSuit = 39;
inline constexpr Tile East = 41;
inline constexpr Tile South = 42;
inline constexpr Tile West = 43;
inline constexpr Tile North = 44;
inline constexpr Tile Green = 51;
inline constexpr Tile Red = 52;
inline constexpr Tile White = 53;
inline constexpr Tile Spring = 61;
inline constexpr Tile Summer = 62;
inline constexpr Tile Autumn = 63;
inline constexpr Tile Winter = 64;
inline constexpr Tile Plum = 65;
inline constexpr Tile Orchid = 66;
inline constexpr Tile Chrysanthemum = 67;
inline constexpr Tile Bamboo = 68;

/// Added to the tiles of a concealed kong, in a hand's melds and in the kong fields of messages.
inline constexpr int ConcealedMark = 100;

} // namespace Tiles

inline constexpr int kSuitCount = 3;
inline constexpr int kCopiesPerTile = 4;
inline constexpr int kFlowerCount = 8;
inline constexpr int kWallSize = 144;

// These take an int, so that a tile's neighbour can be asked about without a cast.

constexpr int suitOf(int tile)
{
    return tile / 10;
}

constexpr int rankOf(int tile)
{
    return tile % 10;
}

/// `suit` is 1 to 3.
constexpr Tile suitTile(int suit, int rank)
{
    return static_cast<Tile>(suit * 10 + rank);
}

constexpr bool isSuitTile(int tile)
{
    return tile >= Tiles::FirstSuit && tile <= Tiles::LastSuit && rankOf(tile) != 0;
}

constexpr bool isTerminal(int tile)
{
    return isSuitTile(tile) && (rankOf(tile) == 1 || rankOf(tile) == 9);
}

constexpr bool isWind(int tile)
{
    return tile >= Tiles::East && tile <= Tiles::North;
}

constexpr bool isDragon(int tile)
{
    return tile >= Tiles::Green && tile <= Tiles::White;
}

constexpr bool isHonour(int tile)
{
    return isWind(tile) || isDragon(tile);
}

constexpr bool isFlower(int tile)
{
    return tile >= Tiles::Spring && tile <= Tiles::Bamboo;
}

constexpr bool isValidTile(int tile)
{
    return isSuitTile(tile) || isHonour(tile) || isFlower(tile);
}

/// Whether a chow can have this tile as its lowest.
constexpr bool startsChow(int tile)
{
    return isSuitTile(tile) && rankOf(tile) <= 7;
}

/// How often the tile is in the game.
constexpr int copiesOf(int tile)
{
    return isFlower(tile) ? 1 : isValidTile(tile) ? kCopiesPerTile : 0;
}

constexpr bool isMarkedConcealed(int tile)
{
    return tile > Tiles::ConcealedMark;
}

constexpr Tile markedConcealed(int tile)
{
    return static_cast<Tile>(tile + Tiles::ConcealedMark);
}

/// The tile without the mark of a concealed kong.
constexpr Tile plainTile(int tile)
{
    return static_cast<Tile>(isMarkedConcealed(tile) ? tile - Tiles::ConcealedMark : tile);
}
