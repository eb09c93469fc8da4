#include "rules/CKivAI.h"

#include "rules/Arrangements.h"
#include "rules/DiscardSearch.h"
#include "rules/TableState.h"

#include <bitset>

namespace {

/// A discard that makes the hand ready is taken at once when more copies of its waits than this are live.
constexpr int kLiveThreshold = 2;

using TileSet = std::bitset<Tiles::Bamboo + 1>;

/// A hand as a claim would leave it.
struct TrialHand
{
    TileRow concealed;
    TileCounts held;
    int meldCount = 0;
};

/// How far a hand has come, and how many kinds of tile would take it further.
struct Prospects
{
    int sets = 0;
    size_t neededTiles = 0;
};

/// The tiles that would extend the pairs and pieces of a remainder; none when it still holds a whole set.
TileSet collectWaits(const TileRow& rest)
{
    TileSet waits;
    if (rest.size() == 1)
        waits.set(rest[0]);
    for (int place = 0; place + 1 < rest.size(); ++place) {
        const Tile low = rest[place];
        const Tile high = rest[place + 1];
        const bool hasThird = place + 2 < rest.size();
        if (high == low) {
            if (hasThird && rest[place + 2] == low)
                return {};
            waits.set(low);
        } else if (high == low + 1 && isSuitTile(low)) {
            if (hasThird && rest[place + 2] == high + 1)
                return {};
            for (int end : {low - 1, high + 1})
                waits[end] = isSuitTile(end);
        } else if (high == low + 2 && startsChow(low)) {
            waits.set(low + 1);
        }
    }
    return waits;
}

/// By the number of concealed sets put aside.
using Needs = std::array<TileSet, kMaxMelds + 1>;

/// Sets are put aside from the lowest up, since their order changes nothing.
void collectNeeds(const TileRow& rest, Tile lowestSet, std::span<TileSet> levels)
{
    levels.front() |= collectWaits(rest);
    if (levels.size() == 1)
        return;
    for (int place = 0; place + 2 < rest.size(); ++place) {
        if (rest[place] < lowestSet || (place > 0 && rest[place - 1] == rest[place]))
            continue;
        for (SetKind kind : {SetKind::Chow, SetKind::Pong}) {
            if (const auto after = withoutSetAt(rest, kind, place))
                collectNeeds(*after, rest[place], levels.subspan(1));
        }
    }
}

Prospects prospectsOf(const TrialHand& hand, const TileCounts& visible)
{
    Needs needs;
    collectNeeds(hand.concealed, Tiles::None, std::span(needs).first(kMaxMelds + 1 - hand.meldCount));

    TileSet obtainable;
    for (int tile = Tiles::FirstSuit; tile <= Tiles::White; ++tile)
        obtainable[tile] =
            hand.held[tile] < kCopiesPerTile && visible[tile] + hand.concealed.count(tile) < kCopiesPerTile;
    for (TileSet& level : needs)
        level &= obtainable;

    int top = kMaxMelds;
    while (top >= 0 && needs[top].none())
        --top;
    TileSet needed;
    for (int level = std::max(top - 1, 0); level <= top; ++level)
        needed |= needs[level];
    return {top + hand.meldCount, needed.count()};
}

/// Lays the partners down with a tile that comes from outside.
bool claimInto(TrialHand& hand, Tile tile, std::initializer_list<int> partners)
{
    if (hand.meldCount == kMaxMelds || !hand.concealed.take(partners))
        return false;
    ++hand.held[tile];
    ++hand.meldCount;
    return true;
}

bool tryKong(TrialHand& trial, const CKivCard& hand, Tile tile)
{
    if (trial.meldCount < kMaxMelds && trial.concealed.take({tile, tile, tile, tile})) {
        ++trial.meldCount;
        return true;
    }
    if (claimInto(trial, tile, {tile, tile, tile}))
        return true;
    if (!hand.hasPongOf(tile))
        return false;
    if (!trial.concealed.take({tile}))
        ++trial.held[tile];
    return true;
}

bool tryClaim(TrialHand& trial, const CKivCard& hand, ActionKind kind, Tile tile, int position)
{
    switch (kind) {
    case ActionKind::Chow: {
        const int lowest = tile - position;
        return claimInto(trial, tile, {position == 0 ? lowest + 1 : lowest, position == 2 ? lowest + 1 : lowest + 2});
    }
    case ActionKind::Pong:
        return claimInto(trial, tile, {tile, tile});
    case ActionKind::Kong:
        return tryKong(trial, hand, tile);
    default:
        return false;
    }
}

} // namespace

TileCounts CKivAI::visibleTiles() const
{
    // The tiles of a concealed kong are counted under their marked codes, where nobody asks for them.
    TileCounts visible(owner_.discards);
    for (const CKivCard& hand : owner_.hands)
        visible.add(hand.meldedTiles());
    return visible;
}

int CKivAI::countLive(Tile tile, const TileRow& own) const
{
    return kCopiesPerTile - visibleTiles()[tile] - own.count(tile);
}

int CKivAI::countLiveWaits(const CKivCard& hand) const
{
    int live = 0;
    for (Tile tile : hand.waits)
        live += countLive(tile, hand.concealedTiles());
    return live;
}

int CKivAI::chooseDiscard(const CKivCard& hand, Tile avoid1, Tile avoid2) const
{
    for (int slot = hand.concealedStart; slot <= hand.lastIndex; ++slot) {
        if (hand.tiles[slot] == avoid1 || hand.tiles[slot] == avoid2)
            continue;
        CKivCard trial = hand;
        trial.removeCard(slot);
        if (trial.checkListen(false) && countLiveWaits(trial) > kLiveThreshold)
            return slot;
    }

    const DiscardOutlook outlook{visibleTiles(), TileCounts(hand.allTiles()), {avoid1, avoid2}};
    const int slot = hand.findConcealed(searchDiscard(hand.sortedConcealedTiles(), hand.meldCount(), outlook));
    return slot != 0 ? slot : hand.concealedStart;
}

int CKivAI::scoreClaim(const CKivCard& hand, ActionKind kind, Tile tile, int position) const
{
    if (kind == ActionKind::Ready)
        return countLiveWaits(hand);
    if ((kind == ActionKind::Pong || kind == ActionKind::Kong) && isHonour(tile))
        return 1;

    const TrialHand present{hand.sortedConcealedTiles(), TileCounts(hand.allTiles()), hand.meldCount()};
    TrialHand trial = present;
    if (!tryClaim(trial, hand, kind, tile, position))
        return 0;

    const TileCounts visible = visibleTiles();
    const Prospects before = prospectsOf(present, visible);
    const Prospects after = prospectsOf(trial, visible);
    if (kind == ActionKind::Kong && after.sets == before.sets)
        return after.neededTiles >= before.neededTiles;
    return after.sets > before.sets || after.neededTiles > before.neededTiles;
}
