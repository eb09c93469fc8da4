// The hand's tiles and the operations that change them.

#include "rules/CKivCard.h"

#include <algorithm>

namespace {

// Slots count from 1, which lets the searches return 0 for not found.
constexpr int kLastSlot = kHandSlots - 1;

using Partners = std::pair<int, int>;

std::optional<Partners> partnersIn(const ActionTiles& shape, Tile tile)
{
    if (tile == shape[0])
        return Partners{shape[1], shape[2]};
    if (tile == shape[1])
        return Partners{shape[0], shape[2]};
    if (tile == shape[2])
        return Partners{shape[0], shape[1]};
    return {};
}

std::optional<Partners> firstPartnersHeld(const TileRow& held, Tile tile)
{
    // Tries the tile in the middle, then as the highest, then as the lowest: for a 5 that is 4 and
    // 6, 3 and 4, 6 and 7. The smaller of the tile and the first partner is where the chow begins.
    for (const Partners& partners : {Partners{tile - 1, tile + 1}, {tile - 2, tile - 1}, {tile + 1, tile + 2}}) {
        if (startsChow(std::min<int>(tile, partners.first)) && held.contains(partners.first) &&
            held.contains(partners.second))
            return partners;
    }
    return {};
}

} // namespace

void CKivCard::reset()
{
    tiles = {};
    concealedStart = 1;
    lastIndex = 0;
    meldKinds = {};
    flowers = {};
    drawnTile = 0;

    turnPhase = TurnPhase::Idle;
    firstTurn = true;
    readyDeclared = false;
    robbingKong = false;
    passState = 0;
    passedPongTile = 0;
    lastKongKind = KongType::None;
    isolatedChecked_ = false;

    waits = {};
    scoreCandidates = false;
    winTile = 0;
    winWaitCount = 0;
    resultRole = ResultRole::Uninvolved;
    bestPatterns.clear();
}

void CKivCard::addCard(int tile)
{
    if (lastIndex < kLastSlot && isValidCard(tile))
        tiles[++lastIndex] = static_cast<Tile>(tile);
}

Tile CKivCard::removeCard(int slot)
{
    // Slots below `concealedStart` belong to melds, which must stay whole.
    if (slot < concealedStart || slot > lastIndex)
        return Tiles::None;
    const Tile tile = tiles[slot];
    // Closes the gap without changing the order of the other tiles.
    std::copy(tiles.begin() + slot + 1, tiles.begin() + lastIndex + 1, tiles.begin() + slot);
    tiles[lastIndex--] = Tiles::None;

    lastKongKind = KongType::None;
    drawnTile = 0;
    robbingKong = false;
    firstTurn = false;
    return tile;
}

Tile CKivCard::getCard(int slot) const
{
    return slot >= 1 && slot <= kLastSlot ? tiles[slot] : Tiles::None;
}

void CKivCard::addFlower(Tile flower)
{
    // With all the slots taken, the flower is dropped.
    if (const auto free = std::ranges::find(flowers, Tiles::None); free != flowers.end())
        *free = flower;
}

void CKivCard::removeFlower(Tile flower)
{
    if (const auto held = std::ranges::find(flowers, flower); held != flowers.end()) {
        std::shift_left(held, flowers.end(), 1);
        // The shift does not clear the last slot, which would otherwise show its flower twice.
        flowers.back() = Tiles::None;
    }
}

int CKivCard::findFlower() const
{
    // Starts at slot 1, so it looks through the melds as well as the concealed tiles.
    for (int slot = 1; slot <= lastIndex; ++slot) {
        if (isFlower(tiles[slot]))
            return slot;
    }
    return 0;
}

int CKivCard::findConcealed(Tile tile) const
{
    for (int slot = concealedStart; slot <= lastIndex; ++slot) {
        if (tiles[slot] == tile)
            return slot;
    }
    return 0;
}

void CKivCard::sortHand()
{
    // Leaves the melds alone, since the order within a laid chow matters to `melds`.
    std::sort(tiles.begin() + concealedStart, tiles.begin() + lastIndex + 1);
}

TileRow CKivCard::sortedConcealedTiles() const
{
    TileRow concealed = concealedTiles();
    concealed.sort();
    return concealed;
}

std::vector<Meld> CKivCard::melds() const
{
    std::vector<Meld> list;
    int slot = 1;
    // Melds lie back to back from slot 1, in the order of `meldKinds`, so adding up their sizes
    // finds each one. After a chow and a kong, at slots 1 and 4, the concealed tiles begin at 8.
    for (MeldKind kind : std::span(meldKinds).first(meldCount())) {
        // A chow lies with the claimed tile in the middle, so its lowest tile is one of the first two.
        list.push_back({kind, plainTile(std::min(tiles[slot], tiles[slot + 1])), slot});
        slot += meldSize(kind);
    }
    return list;
}

int CKivCard::meldCount() const
{
    // Kinds fill the array from the front, so the first `None` stands at the count.
    return static_cast<int>(std::ranges::find(meldKinds, MeldKind::None) - meldKinds.begin());
}

bool CKivCard::hasPongOf(Tile tile) const
{
    return std::ranges::any_of(melds(),
                               [&](const Meld& meld) { return meld.kind == MeldKind::Pong && meld.tile == tile; });
}

bool CKivCard::doChow(Tile tile, ActionTiles& shape)
{
    // Works on a copy, so a claim that fails halfway leaves the hand as it was. The claimed tile
    // comes from outside and is not looked for here.
    TileRow rest = concealedTiles();
    std::optional<Partners> partners = partnersIn(shape, tile);
    if (!partners)
        partners = firstPartnersHeld(rest, tile);
    // A shape that names the tile gets no second try with other partners when its own are not
    // held. Partners out of ascending order are refused too.
    if (!partners || partners->first >= partners->second || !rest.take({partners->first, partners->second}))
        return false;

    // A 3 claimed with 4 and 5 lies as 4, 3, 5.
    const ActionTiles meld{static_cast<Tile>(partners->first), tile, static_cast<Tile>(partners->second)};
    if (!layMeld(MeldKind::Chow, TileRow(meld), rest))
        return false;
    shape = meld;
    return true;
}

bool CKivCard::doPong(Tile tile)
{
    TileRow rest = concealedTiles();
    // Two copies come from the hand; the third is the claimed tile.
    return rest.take({tile, tile}) && layMeld(MeldKind::Pong, {tile, tile, tile}, rest);
}

Tile CKivCard::doKong(KongType type, bool concealed, Tile tile)
{
    TileRow rest = concealedTiles();
    if (type == KongType::Added) {
        // The fourth tile moves from the concealed part to the pong, so the hand keeps its number
        // of tiles.
        if (!hasPongOf(tile) || !rest.take({tile}))
            return Tiles::None;
        replaceMeld(tile, MeldKind::Pong, MeldKind::ExposedKong, rest);
        lastKongKind = KongType::Added;
        robbingKong = false;
        firstTurn = false;
        return tile;
    }
    if (type != KongType::Completed && type != KongType::FromHand)
        return Tiles::None;

    // A kong from the hand is hidden whatever `concealed` says; for a completed one the flag
    // decides.
    const bool hidden = concealed || type == KongType::FromHand;
    // The mark goes on the tiles as they lie, while `melds` reports the plain tile.
    const Tile laid = hidden ? markedConcealed(tile) : tile;
    const MeldKind kind = hidden ? MeldKind::ConcealedKong : MeldKind::ExposedKong;
    if (!rest.take({tile, tile, tile, tile}) || !layMeld(kind, {laid, laid, laid, laid}, rest))
        return Tiles::None;
    lastKongKind = KongType::Completed;
    return laid;
}

void CKivCard::yieldKongTile(Tile tile)
{
    // The concealed tiles stay the same, so the hand ends up one tile shorter.
    replaceMeld(tile, MeldKind::ExposedKong, MeldKind::Pong, concealedTiles());
}

void CKivCard::setReady(bool declared)
{
    if (declared) {
        readyDeclared = true;
        readySnapshot_.reset();
    } else {
        readySnapshot_ = tiles;
    }
}

bool CKivCard::layMeld(MeldKind kind, const TileRow& meld, const TileRow& rest)
{
    // The index of the first free place, read before the new kind fills it.
    const int index = meldCount();
    TileRow melded(meldedTiles());
    // Tested before anything is written, so that a refusal changes nothing and callers can simply
    // pass it on.
    if (index == kMaxMelds || melded.size() + meld.size() + rest.size() > kLastSlot)
        return false;
    for (Tile tile : meld)
        melded.add(tile);
    meldKinds[index] = kind;
    // Rewrites every slot, which is why the earlier melds were gathered in `melded` first.
    setTiles(melded, rest);
    robbingKong = false;
    firstTurn = false;
    return true;
}

/// Turns the pong of `tile` into a kong or back; `rest` are the concealed tiles afterwards.
void CKivCard::replaceMeld(Tile tile, MeldKind from, MeldKind to, const TileRow& rest)
{
    TileRow melded;
    int index = 0;
    // The list is complete before the loop starts, so changing `meldKinds` inside it does not
    // shift the slots still to be read.
    for (const Meld& meld : melds()) {
        const bool replaced = meld.kind == from && meld.tile == tile;
        if (replaced)
            meldKinds[index] = to;
        // The size is that of the new kind, four tiles for a pong that grows. Its tiles are
        // written from `tile`, because reading a fourth from the old slots would run into whatever
        // lies behind the pong.
        for (int i = 0; i < meldSize(meldKinds[index]); ++i)
            melded.add(replaced ? tile : tiles[meld.slot + i]);
        ++index;
    }
    setTiles(melded, rest);
}

void CKivCard::setTiles(const TileRow& melded, TileRow concealed)
{
    concealed.sort();
    // Clears the slots past the new end when the hand has become shorter.
    tiles = {};
    // A pong and eleven concealed tiles give a start of 4 and a last index of 14; without melds
    // the start is 1.
    concealedStart = 1 + melded.size();
    lastIndex = melded.size() + concealed.size();
    std::ranges::copy(melded, tiles.begin() + 1);
    std::ranges::copy(concealed, tiles.begin() + concealedStart);
}
