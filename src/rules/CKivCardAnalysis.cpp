// Whether a hand wins, and what it waits for.

#include "rules/Arrangements.h"
#include "rules/CKivCard.h"
#include "rules/TableState.h"

#include <algorithm>
#include <tuple>

namespace {

// Splits a hand into sets and spare tiles to tell whether it has won and what it still waits for.
// checkWin has findWins list the readings of the concealed tiles and keeps the one with the most
// tai, while checkListen hands a hand one tile short to findWaits. Both leave their results in the
// hand, where scoring later reads selfDrawn, twoSidedWait and the flags for special hands. Helpers
// that take a sorted row rely on equal tiles being neighbours, so their callers sort first. The
// flower and isolated-tile checks work on their own, without splitting the hand.
constexpr Tile kOrphans[] = {11, 19, 21, 29, 31, 39, 41, 42, 43, 44, 51, 52, 53};
constexpr int kIsolatedTilesForDraw = 9;

bool isPair(const TileRow& tiles)
{
    return tiles.size() == 2 && tiles[0] == tiles[1];
}

/// One of each terminal and honour, another as the pair, and a set unless that is melded.
bool isThirteenOrphans(TileRow tiles)
{
    for (Tile orphan : kOrphans) {
        if (!tiles.take({orphan}))
            return false;
    }
    // The spare tile makes the pair, because one of its kind was already taken above. Every split
    // has to be tried: with 11, 12, 13 and 14 left over, chow 11-13 leaves 14 and fails, but chow
    // 12-14 leaves 11 and wins.
    return std::ranges::any_of(findArrangements(tiles, 1), [](const Arrangement& arrangement) {
        return isTerminal(arrangement.spare[0]) || isHonour(arrangement.spare[0]);
    });
}

/// Seven pairs, and a triplet unless that is melded. The highest pair counts as the hand's pair.
std::optional<Arrangement> readEightPairs(const TileRow& sorted)
{
    Arrangement arrangement;
    for (int place = 0; place < sorted.size();) {
        const Tile tile = sorted[place];
        const int copies = sorted.count(tile);
        if (copies == 1)
            return {};
        // Four copies fall through to the pair branch and count as two pairs.
        if (copies == 3)
            arrangement.pongs.add(tile);
        else
            arrangement.spare = {tile, tile};
        place += copies;
    }
    // Pairs cover an even number of tiles, so 17 concealed tiles must include an odd number of
    // triplets; allowing at most one therefore means exactly one triplet and seven pairs. With 14
    // tiles the same test leaves room for no triplet.
    return arrangement.pongs.size() <= 1 ? std::optional(arrangement) : std::nullopt;
}

/// What the last four tiles of one arrangement wait for.
struct Waiting
{
    TileRow tiles;
    /// An edge wait says nothing about this.
    std::optional<bool> twoSided;
};

Waiting waitsBesidePair(Tile pair, Tile low, Tile high)
{
    // Two pairs wait for either one to become a triplet.
    if (low == high)
        return {{pair, low}, false};
    const auto below = static_cast<Tile>(low - 1);
    const auto above = static_cast<Tile>(high + 1);
    if (high == low + 2 && startsChow(low))
        return {{static_cast<Tile>(low + 1)}, false};
    if (high != low + 1 || !isSuitTile(low))
        return {};
    // An edge wait: 11 and 12 take 13, and 18 and 19 take 17. `twoSided` stays unset, unlike for
    // 14 and 15, which wait for 13 and 16.
    if (rankOf(low) == 1)
        return {{above}};
    if (rankOf(high) == 9)
        return {{below}};
    return {{below, above}, true};
}

/// The single waits beside a last set of this kind; failing that, the waits beside a pair.
Waiting waitsOfLastFour(const TileRow& four, SetKind lastSet)
{
    // Four of a kind would need a fifth copy.
    if (four[0] == four[3])
        return {};
    Waiting singles{.twoSided = false};
    // In a sorted row of four, a set can start at the first or second place. The chow in 12, 13,
    // 14, 15 can leave 15 or 12, so both are waits.
    for (int place : {0, 1}) {
        if (const auto single = withoutSetAt(four, lastSet, place))
            singles.tiles.addOnce(single->back());
    }
    if (!singles.tiles.empty())
        return singles;

    const Tile* pair = std::adjacent_find(four.begin(), four.end());
    if (pair == four.end())
        return {};
    // `pair` points into `four`, so the two tiles are taken out of a copy and `*pair` can still be
    // read below.
    TileRow others = four;
    others.take({*pair, *pair});
    return waitsBesidePair(*pair, others[0], others[1]);
}

struct WaitReading
{
    Arrangement sets;
    SetKind lastSet;
    Waiting waiting;
};

TileRow reversed(const TileRow& row)
{
    TileRow result;
    for (int place = row.size() - 1; place >= 0; --place)
        result.add(row[place]);
    return result;
}

// A hand with several readings lists its waits, and scores as two-sided or not, as if its sets were taken in every
// possible order: chows before pongs, low before high. The waits are listed as each reading is first met, and the
// reading met last decides `twoSidedWait`.

auto firstMet(const WaitReading& reading)
{
    return std::tuple(reading.sets.pongs.size(), reading.lastSet, reading.sets.chows, reading.sets.pongs);
}

// Counterpart of firstMet: the latest order in which the same sets can be taken starts with the
// highest, hence the reversed rows.
auto lastMet(const WaitReading& reading)
{
    return std::tuple(reading.sets.pongs.size(), reading.lastSet, reversed(reading.sets.pongs),
                      reversed(reading.sets.chows));
}

Waiting findWaits(const TileRow& sorted)
{
    std::vector<WaitReading> readings;
    for (const Arrangement& sets : findArrangements(sorted, 4)) {
        // Both kinds are tried because one group of four can wait in two ways. 12, 12, 13, 14
        // waits for 12 beside the chow; as no pong fits, the second pass falls back to the pair
        // and finds 12 and 15.
        for (SetKind lastSet : {SetKind::Chow, SetKind::Pong}) {
            if (const Waiting waiting = waitsOfLastFour(sets.spare, lastSet); !waiting.tiles.empty())
                readings.push_back({sets, lastSet, waiting});
        }
    }
    std::ranges::sort(readings, {}, firstMet);

    Waiting all;
    const WaitReading* deciding = nullptr;
    for (const WaitReading& reading : readings) {
        for (Tile tile : reading.waiting.tiles)
            all.tiles.addOnce(tile);
        // This tests whether `twoSided` is set, not whether it is true, so a reading with a
        // one-sided wait can decide too, while edge waits are passed over. The pointer stays valid
        // because `readings` no longer changes after the sort.
        if (reading.waiting.twoSided && (!deciding || lastMet(reading) > lastMet(*deciding)))
            deciding = &reading;
    }
    if (deciding)
        all.twoSided = deciding->waiting.twoSided;
    return all;
}

template <class T>
std::span<const T> untilEmpty(std::span<const T> list, size_t limit)
{
    const auto length = static_cast<size_t>(std::ranges::find(list, T{}) - list.begin());
    return list.first(std::min(length, limit));
}

} // namespace

// Returns the tai of the best reading, or -1 if the hand does not win, so a win worth 0 tai is
// still a win. `kAsHeld` means that the winning tile is already among the concealed tiles.
int CKivCard::checkWin(bool drawnBySelf, int tile)
{
    selfDrawn = drawnBySelf;
    TileRow concealed = concealedTiles();
    if (tile != kAsHeld)
        concealed.add(tile);
    concealed.sort();

    int bestTai = -1;
    for (const Arrangement& arrangement : findWins(concealed)) {
        ScoreList patterns;
        const int tai = scoreCandidates ? countTai(arrangement, concealed, patterns) : 0;
        // Strictly greater, so on a tie the reading that findWins lists first is kept. Without
        // `scoreCandidates` that is simply the first one, with no patterns.
        if (tai > bestTai) {
            bestTai = tai;
            bestPatterns = std::move(patterns);
        }
    }
    return bestTai;
}

/// The winning readings, in the order that settles a tie. A special hand rules out every other reading.
std::vector<Arrangement> CKivCard::findWins(const TileRow& concealed)
{
    thirteenOrphansFound = false;
    eightPairsFound = false;
    const int melded = meldCount();
    // Each meld stands for three tiles here, kongs included.
    if (concealed.size() + 3 * melded != kHandSize + 1)
        return {};

    if (melded <= 1 && styleOf(Pattern::ThirteenOrphans).enabled && isThirteenOrphans(concealed)) {
        thirteenOrphansFound = true;
        // An empty arrangement has no sets and no pair, which scoring has to cope with.
        return {Arrangement{}};
    }
    if ((melded == 0 || (melded == 1 && meldKinds[0] == MeldKind::Pong)) && styleOf(Pattern::EightPairs).enabled) {
        if (const auto arrangement = readEightPairs(concealed)) {
            eightPairsFound = true;
            return {*arrangement};
        }
    }

    std::vector<Arrangement> wins = findArrangements(concealed, 2);
    std::erase_if(wins, [](const Arrangement& arrangement) { return !isPair(arrangement.spare); });
    // Fewer pongs come first: three each of 11, 12 and 13 are read as three chows before three
    // pongs.
    std::ranges::sort(wins, {},
                      [](const Arrangement& win) { return std::tuple(win.pongs.size(), win.chows, win.pongs); });
    return wins;
}

bool CKivCard::checkListen(bool force)
{
    // A declined hand returns here with `waits` and `twoSidedWait` as they were.
    if (!force && declinedTheseTiles())
        return false;

    const TileRow concealed = sortedConcealedTiles();
    Waiting found;
    // A lone tile waits for its own match.
    if (concealed.size() == 1)
        found.tiles = concealed;
    else if (concealed.size() + 3 * meldCount() == kHandSize)
        found = findWaits(concealed);

    twoSidedWait = found.twoSided.value_or(false);
    waits = {};
    for (Tile tile : found.tiles) {
        // A wait is dropped if the hand itself holds all copies of that tile; `twoSidedWait` is
        // not changed by this.
        if (std::ranges::count(allTiles(), tile) < kCopiesPerTile)
            waits.add(tile);
    }
    return !waits.empty();
}

bool CKivCard::declinedTheseTiles()
{
    if (!readySnapshot_)
        return false;
    if (readyDeclared || *readySnapshot_ == tiles)
        return true;
    // The tiles have changed, so the refusal lapses. If a drawn tile is in hand this call still
    // answers true, and the next one no longer finds a snapshot.
    readySnapshot_.reset();
    return isValidCard(drawnTile);
}

bool CKivCard::getListenCards(std::span<const MeldKind> kinds, std::span<const Tile> flowers,
                              std::span<const Tile> tiles, TileRow& waits)
{
    CKivCard hand;
    std::ranges::copy(untilEmpty(kinds, kMaxMelds), hand.meldKinds.begin());
    for (MeldKind kind : hand.meldKinds)
        hand.concealedStart += meldSize(kind);
    // Slot 0 is skipped on both sides, and the limit keeps the index inside the array. An empty
    // span must not be cut at 1.
    for (Tile tile : untilEmpty(tiles.subspan(tiles.empty() ? 0 : 1), kHandSlots - 1))
        hand.tiles[++hand.lastIndex] = tile;
    const bool ready = hand.lastIndex >= hand.concealedStart && hand.checkListen(true);
    waits = hand.waits;

    const TileRow held(untilEmpty(flowers, kFlowerCount));
    TileRow missing;
    for (int flower = Tiles::Spring; flower <= Tiles::Bamboo; ++flower) {
        if (!held.contains(flower))
            missing.add(flower);
    }
    // With a single flower missing, that flower is a wait as well, and the result is true even if
    // the tiles themselves are not ready.
    if (missing.size() != 1)
        return ready;
    waits.add(missing[0]);
    return true;
}

std::optional<FlowerWin> CKivCard::checkFlowerWin()
{
    // Replaces the scored patterns. If the pattern is switched off the list stays empty, but the
    // win still stands.
    const auto claim = [this](Pattern pattern, FlowerWin win) {
        bestPatterns.clear();
        addStyle(pattern, bestPatterns);
        return win;
    };

    const auto held = std::ranges::count_if(flowers, isFlower);
    if (held == kFlowerCount)
        return claim(Pattern::EightFlowers, {ActionKind::EightFlowers, userId, flowers.back()});
    if (held == kFlowerCount - 1) {
        for (const CKivCard& other : owner->hands) {
            if (other.userId != userId && isFlower(other.flowers[0]))
                return claim(Pattern::RobbedFlower, {ActionKind::RobbedFlower, other.userId, other.flowers[0]});
        }
    }
    return {};
}

bool CKivCard::checkIsolatedTerminals()
{
    // A hand with melds is turned away without being marked as checked; otherwise the check runs
    // once.
    if (isolatedChecked_ || meldCount() > 0)
        return false;
    isolatedChecked_ = true;

    const TileRow held(allTiles());
    TileRow isolated;
    // A tile counts when it is held an odd number of times: three copies are added, cancelled and
    // added again, leaving one.
    for (Tile tile : held) {
        const bool connected = isTerminal(tile) && held.contains(rankOf(tile) == 1 ? tile + 1 : tile - 1);
        // The second of a pair cancels the first.
        if ((isTerminal(tile) || isHonour(tile)) && !connected && !isolated.take({tile}))
            isolated.add(tile);
    }
    return isolated.size() >= kIsolatedTilesForDraw;
}
