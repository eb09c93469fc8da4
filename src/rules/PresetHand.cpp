/*
 * Draws random hands, built either around complete sets or from scattered tiles, and puts wanted
 * tiles into a hand at a table. The drawing methods take tiles through `tryTake` from a pool that
 * is filled once and lasts from call to call, so the hands of one maker share its copies.
 * `placeTiles` uses no pool: it swaps tiles within the table, so none is gained or lost.
 */
#include "rules/PresetHand.h"

#include "foundation/core/Random.h"
#include "rules/TableState.h"

namespace {

constexpr std::array kHonours{Tiles::East,  Tiles::South, Tiles::West, Tiles::North,
                              Tiles::Green, Tiles::Red,   Tiles::White};
constexpr int kOnePongIn = 4;
constexpr int kChowStarts = 7;
constexpr int kHonourAttempts = 28;
constexpr int kFewestScatteredHonours = 5;
constexpr int kFewestScatteredSuitTiles = 8;

int below(int limit)
{
    return randomInt31() % limit;
}

template <class T, size_t Size>
std::array<T, Size> stirred(std::array<T, Size> list)
{
    for (size_t swaps = 0; swaps < Size; ++swaps) {
        const int first = below(Size);
        std::swap(list[first], list[below(Size)]);
    }
    return list;
}

Tile* findInHand(CKivCard& hand, int firstSlot, Tile tile)
{
    Tile* const end = hand.tiles.data() + kHandSize + 1;
    Tile* const found = std::find(hand.tiles.data() + firstSlot, end, tile);
    return found != end ? found : nullptr;
}

Tile* findAnywhere(TableState& table, CKivCard& hand, int slot, Tile tile)
{
    if (Tile* own = findInHand(hand, slot, tile))
        return own;
    if (Tile* inWall = table.wall.find(tile))
        return inWall;
    for (CKivCard& other : table.hands) {
        if (Tile* theirs = &other != &hand ? findInHand(other, 1, tile) : nullptr)
            return theirs;
    }
    return nullptr;
}

} // namespace

PresetHandMaker::PresetHandMaker()
{
    for (int tile = Tiles::FirstSuit; tile <= Tiles::Bamboo; ++tile)
        pool_[tile] = copiesOf(tile);
}

TileRow PresetHandMaker::makePresetHand(int setCount)
{
    hand_ = {};
    if (setCount > 0) {
        for (int set = 0; set < std::min(setCount, kMaxMelds); ++set) {
            // Three sets in four are chows.
            if (below(kOnePongIn) != 0)
                takeChow();
            else
                takePong();
        }
        takeStrayHonours();
    } else {
        takeScatteredHonours();
        takeScatteredSuitTiles();
    }
    // A draw that finds no copy left adds nothing and is repeated, so the pool must still hold
    // enough tiles to fill the hand.
    while (hand_.size() < kHandSize)
        tryTake(below(Tiles::Bamboo + 1));
    return hand_;
}

bool PresetHandMaker::tryTake(int tile)
{
    if (pool_[tile] == 0)
        return false;
    --pool_[tile];
    hand_.add(tile);
    return true;
}

void PresetHandMaker::takeChow()
{
    int lowest = 0;
    do {
        const int suit = below(kSuitCount) + 1;
        // The lowest tile is 1 to 7 of its suit, so that the two above it exist.
        lowest = suitTile(suit, below(kChowStarts) + 1);
    } while (pool_[lowest] == 0 || pool_[lowest + 1] == 0 || pool_[lowest + 2] == 0);
    for (int tile : {lowest, lowest + 1, lowest + 2})
        tryTake(tile);
}

void PresetHandMaker::takePong()
{
    int tile = 0;
    while (pool_[tile] < 3)
        tile = below(Tiles::White) + 1;
    for (int copy = 0; copy < 3; ++copy)
        tryTake(tile);
}

void PresetHandMaker::takeStrayHonours()
{
    for (int wanted = below(2) + 1; wanted > 0 && hand_.size() < kHandSize; --wanted) {
        // The limit on attempts ends the search when the honours are used up.
        for (int attempt = 0; attempt < kHonourAttempts; ++attempt) {
            if (tryTake(kHonours[below(kHonours.size())]))
                break;
        }
    }
}

void PresetHandMaker::takeScatteredHonours()
{
    const auto honours = stirred(kHonours);
    randomInt31();
    // The bound is drawn anew at each check: five places are certain, the sixth comes up two times
    // in three, the seventh then one in three. It never exceeds the seven honours.
    for (int place = 0; place < kFewestScatteredHonours + below(3); ++place)
        tryTake(honours[place]);
}

/// 1 4 7 of one suit, 2 5 8 of the next and 3 6 9 of the last.
void PresetHandMaker::takeScatteredSuitTiles()
{
    const auto suits = stirred(std::array{1, 2, 3});
    // Of 8, 9 and 10 the last is cut to 9, so nine tiles are twice as likely as eight.
    const int count = std::min(kFewestScatteredSuitTiles + below(3), kSuitCount * 3);
    // Place 5, for example, gives the 8 of the second suit: 1 + 1 + 2 x 3.
    for (int place = 0; place < count; ++place)
        tryTake(suitTile(suits[place / 3], place / 3 + 1 + place % 3 * 3));
}

void placeTiles(TableState& table, CKivCard& hand, std::span<const Tile> wanted)
{
    int slot = 1;
    for (Tile tile : wanted) {
        // The hand is searched from the current slot on, so tiles already placed stay put. A tile
        // found nowhere leaves its slot as it is.
        if (Tile* source = findAnywhere(table, hand, slot, tile))
            std::swap(*source, hand.tiles[slot]);
        ++slot;
    }
}
