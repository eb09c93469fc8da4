/*
 * Checks the rules of a single hand: forming melds, listing waits, recognising wins and offering
 * claims. Most tests write a hand as text into the first place of a table and ask it questions,
 * some of which change what it answers next. The waits and wins are also compared with a slow,
 * plain search over many random hands. Tiles are numbers such as 11 for 1m, 21 for 1p, 31 for 1s
 * and 41 for East.
 */
#include "rules/CKivCore.h"
#include "support/rules/Hands.h"

#include <gmock/gmock.h>

#include <random>

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

namespace {

class Hand : public testing::Test
{
protected:
    // The test framework builds a new fixture for each test, so this runs before every one. The
    // table it fills is shared, and one test below switches a pattern off in it.
    Hand() { CKivCore::initStyleTable(); }

    // Returns the one hand of the fixture, so a later call overwrites what an earlier result
    // refers to.
    CKivCard& holding(std::string_view text)
    {
        setHand(hand, text);
        return hand;
    }

    TileRow slots() const { return TileRow(hand.allTiles()); }

    TableState table;
    CKivCard& hand = table.hands[0];
};

using Counts = std::array<int, 60>;

/// The plain textbook test, to compare with: the lowest tile must go into a pair, a pong or a chow.
bool fallsIntoSets(int* counts, int tile, bool pairLeft)
{
    while (tile <= Tiles::White && counts[tile] == 0)
        ++tile;
    // Everything is used up, which is a win only if the pair was found on the way.
    if (tile > Tiles::White)
        return !pairLeft;
    // Takes the tiles out, searches the rest and puts them back whether it succeeded or not. The
    // counts are therefore unchanged on return, which the caller relies on when it tries the next
    // tile.
    const auto without = [&](int own, int neighbours, bool pairStillLeft) {
        if (counts[tile] < own || counts[tile + 1] < neighbours || counts[tile + 2] < neighbours)
            return false;
        counts[tile] -= own, counts[tile + 1] -= neighbours, counts[tile + 2] -= neighbours;
        const bool found = fallsIntoSets(counts, tile, pairStillLeft);
        counts[tile] += own, counts[tile + 1] += neighbours, counts[tile + 2] += neighbours;
        return found;
    };
    // All choices are tried, as the first that fits may fail later: in 111m 23m the pair works
    // with 123m, while the pong strands 2m and 3m. The unused codes between the suits stay at zero
    // and stop a chow from running from 9 into the next suit.
    return (pairLeft && without(2, 0, false)) || without(3, 0, pairLeft) || (tile < 40 && without(1, 1, pairLeft));
}

/// Five sets and a pair with one tile missing and up to two exchanged, so that many are ready and many nearly so.
Counts randomHand(std::mt19937& random, bool oneSuit)
{
    Counts counts{};
    int size = 0;
    // Adds a set of equal tiles for step 0 or a chow for step 1. It draws until one fits, working
    // on a copy so that a set with too many of one tile leaves no trace.
    const auto addTiles = [&](int length, int step) {
        for (const int goal = size + length; size < goal;) {
            const int tile = oneSuit ? 21 + random() % 9 : 11 + random() % 43;
            Counts next = counts;
            bool fits = step == 0 || startsChow(tile);
            for (int i = 0; i < length; ++i)
                fits = fits && ++next[tile + i * step] <= copiesOf(tile);
            if (fits)
                counts = next, size = goal;
        }
    };
    addTiles(2, 0);
    // Two draws in three ask for a chow, the others for a pong.
    for (int set = 0; set < kMaxMelds; ++set)
        addTiles(3, random() % 3 != 0);
    // The 17 tiles of a full win are thinned to 16, 15 or 14 and then filled up to 16 with single
    // random tiles. Codes that hold nothing are simply drawn again.
    for (const int kept = kHandSize - random() % 3; size > kept;) {
        if (int& held = counts[random() % counts.size()]; held > 0)
            --held, --size;
    }
    while (size < kHandSize)
        addTiles(1, 0);
    return counts;
}

} // namespace

TEST_F(Hand, MeldsLieInFrontOfTheSortedConcealedTiles)
{
    holding("1112m 1233p 5555s 7778s");
    // The shape comes back with the claimed tile in the middle: 21, 23, 22.
    ActionTiles shape{21, 22, 23};
    ASSERT_TRUE(hand.doPong(11));
    ASSERT_TRUE(hand.doChow(23, shape));
    EXPECT_THAT(shape, ElementsAre(21, 23, 22));
    // A concealed kong is marked by adding 100 to its tile, in the result as in the slots.
    EXPECT_EQ(hand.doKong(KongType::FromHand, false, 35), 135);
    // The fourth 1m joins its pong in the first place, in front of the melds made after it.
    EXPECT_EQ(hand.doKong(KongType::Added, false, 11), 11);
    EXPECT_THAT(slots(), ElementsAre(11, 11, 11, 11, 21, 23, 22, 135, 135, 135, 135, 12, 23, 23, 37, 37, 37, 38));
    EXPECT_THAT(hand.meldKinds, ElementsAre(MeldKind::ExposedKong, MeldKind::Chow, MeldKind::ConcealedKong,
                                            MeldKind::None, MeldKind::None));

    // The refused calls that follow must leave no trace. The chow lacks 4m and the pong has a
    // single 8s; slots 0 and 1 belong to a meld and 24 lies past the end.
    const TileRow before = slots();
    shape = {12, 13, 14};
    EXPECT_FALSE(hand.doChow(13, shape));
    EXPECT_FALSE(hand.doPong(38));
    EXPECT_EQ(hand.doKong(KongType::Completed, false, 37), 0);
    EXPECT_EQ(hand.doKong(KongType::Added, false, 37), 0);
    for (int slot : {0, 1, 24})
        EXPECT_EQ(hand.removeCard(slot), 0);
    for (int code : {0, 20, 45, 54, 60, 70})
        hand.addCard(code);
    EXPECT_EQ(slots(), before);

    // An empty shape lets the hand choose: with 346m it takes 456m here, although 345m would fit
    // too.
    shape = {};
    ASSERT_TRUE(holding("346m").doChow(15, shape));
    EXPECT_THAT(shape, ElementsAre(14, 15, 16));
}

TEST_F(Hand, WaitsAreListedInOrderWithTheirShape)
{
    // Waits are compared in the order listed, as in "41m", where 4 comes before 1. A tile whose
    // four copies the hand already holds is no wait, so 7777m and a lone E beside its pong wait
    // for nothing.
    const struct
    {
        const char* hand;
        const char* waits;
        bool twoSided;
    } cases[] = {
        {"123p 789p 123s EEE RR 34m", "25m", true},          {"123p 789p 123s EEE RR 12m", "3m", false},
        {"123p 789p 123s EEE RR 89m", "7m", false},          {"123p 789p 123s EEE RR 35m", "4m", false},
        {"123p 789p 123s EEE 22m 88s", "2m 8s", false},      {"[123p] [789p] [123s] [EEE] 1234m", "41m", false},
        {"[123p] [789p] [123s] [EEE] 2223m", "143m", false}, {"[123p] [789p] [123s] [EEE] 2234m", "25m", true},
        {"[123p] [789p] [123s] [EEE] 7777m", "", false},     {"[2222m] 789p 123s EEE RR 34m", "5m", true},
        {"[123p] [789p] [123s] [789s] [EEE] E", "", false},  {"[123p] [789p] [123s] [789s] [EEE] R", "R", false},
        {"[123p] [789p] [123s] [EEE] 11345m", "", false},    {"1199m 1199p 1199s EESS", "", false},
    };
    for (const auto& [text, waits, twoSided] : cases) {
        EXPECT_EQ(holding(text).checkListen(true), *waits != 0) << text;
        EXPECT_EQ(hand.waits, tilesOf(waits)) << text;
        EXPECT_EQ(hand.twoSidedWait, twoSided) << text;
    }
}

TEST_F(Hand, WinsAndWaitsAgreeWithPlainCounting)
{
    // The plain search knows only sets and a pair, so a hand of pairs would count as a difference.
    styleTable[static_cast<size_t>(Pattern::EightPairs)].enabled = false;
    std::mt19937 random(7);
    int readyHands = 0;
    // The fixed seed gives the same hands each run. Every fifth hand keeps to one suit, where
    // tiles can be grouped in many ways.
    for (int round = 0; round < 100000; ++round) {
        Counts counts = randomHand(random, round % 5 == 0);
        hand.reset();
        TileRow expected;
        for (int tile = Tiles::FirstSuit; tile <= Tiles::White; ++tile) {
            for (int copy = 0; copy < counts[tile]; ++copy)
                hand.addCard(tile);
            // Tries the tile as the one drawn. The count goes up even when no such copy exists, so
            // it must come down again in either case.
            if (++counts[tile] <= copiesOf(tile) && fallsIntoSets(counts.data(), 0, true))
                expected.add(tile);
            --counts[tile];
        }

        readyHands += hand.checkListen(true);
        // The hand lists its waits in an order of its own, while the expected ones were collected
        // in ascending order.
        hand.waits.sort();
        ASSERT_EQ(hand.waits, expected) << testing::PrintToString(slots());
        // Probes a tile known to win, or 25 if there is none, and a random one from 21 to 29.
        for (int tile : {expected.empty() ? 25 : expected.back(), static_cast<int>(21 + random() % 9)}) {
            // With all four copies in the hand there is no fifth to win with.
            if (counts[tile] < kCopiesPerTile) {
                ASSERT_EQ(hand.checkWin(false, tile) >= 0, expected.contains(tile)) << testing::PrintToString(slots());
            }
        }
    }
    // Keeps the comparison meaningful: ready hands and others must both be plentiful, between 30
    // and 70 percent of them ready.
    EXPECT_GT(readyHands, 30000);
    EXPECT_LT(readyHands, 70000);
}

TEST_F(Hand, DeclinedReadyIsOfferedAgainOnlyAfterAChange)
{
    // Declining withholds the offer, yet passing true still reports the waits. Swapping 3m for 5m
    // turns 34m into 45m, a changed hand that is offered again.
    holding("123p 789p 123s EEE RR 34m").setReady(false);
    EXPECT_FALSE(hand.checkListen(false));
    EXPECT_TRUE(hand.checkListen(true));
    hand.removeCard(hand.findConcealed(13));
    hand.addCard(15);
    EXPECT_TRUE(hand.checkListen(false));
}

TEST_F(Hand, TheTablesWaitListIncludesTheEighthFlower)
{
    TileRow waits;
    // Seven flowers are held, so the missing 6f joins the waits, after the tiles.
    holding("[123p] (EEEE) 789p 123s RR 34m 1234578f");
    EXPECT_TRUE(CKivCard::getListenCards(hand.meldKinds, hand.flowers, hand.tiles, waits));
    EXPECT_EQ(waits, tilesOf("25m 6f"));

    // With six flowers two are missing, so none is a wait.
    holding("147m 258p 369s ESWNGRB 123457f");
    EXPECT_FALSE(CKivCard::getListenCards(hand.meldKinds, hand.flowers, hand.tiles, waits));
    hand.meldKinds.fill(MeldKind::ExposedKong);
    EXPECT_FALSE(CKivCard::getListenCards(hand.meldKinds, hand.flowers, hand.tiles, waits));
}

TEST_F(Hand, NineIsolatedTerminalsAreReportedOnce)
{
    // The nine need to stand alone: 2m touches 1m here, and a second E makes a pair in the next
    // hand. 5m is far enough from both ends, and the same hand then answers no when asked again.
    EXPECT_FALSE(holding("19m 19p 19s ESW 2m 456p 456s").checkIsolatedTerminals());
    EXPECT_FALSE(holding("19m 19p 19s ESW E 456p 456s").checkIsolatedTerminals());
    EXPECT_TRUE(holding("19m 19p 19s ESW 5m 456p 456s").checkIsolatedTerminals());
    EXPECT_FALSE(hand.checkIsolatedTerminals());
}

TEST_F(Hand, ClaimOptions)
{
    using enum ClaimQuery;
    EXPECT_EQ(holding("1245s").getClaimOptions(Chow, 33).tiles, tilesOf("123 234 345s"));
    EXPECT_EQ(holding("89p 23s").getClaimOptions(Chow, 31).tiles, tilesOf("123s"));
    EXPECT_TRUE(holding("SW").getClaimOptions(Chow, Tiles::East).tiles.empty());
    // Kongs from the hand are offered with 100 added, 115 for 5m, while a tile added to a pong
    // keeps its plain number.
    EXPECT_THAT(holding("5555m WWWW").getClaimOptions(Kong).tiles, ElementsAre(115, 143));
    EXPECT_EQ(holding("[222m] [EEE] 2m E").getClaimOptions(AddedKong).tiles, tilesOf("2m E"));
    // Another player's 7m cannot join an exposed pong, but the same tile can when the last
    // argument is true.
    EXPECT_TRUE(holding("[777m] 1p").getClaimOptions(Kong, 17).tiles.empty());
    EXPECT_EQ(hand.getClaimOptions(Kong, 17, true).kongType, KongType::Added);

    // A fourth suit tile is offered once for the same hand, an honour every time.
    EXPECT_EQ(holding("[555p] [RRR] 5p R").getClaimOptions(Kong, 11, true).tiles, tilesOf("5p R"));
    EXPECT_EQ(hand.getClaimOptions(Kong, 11, true).tiles, tilesOf("R"));

    EXPECT_EQ(holding("222p").getClaimOptions(Pong, 22).tiles, tilesOf("2p"));
    // A passed tile bars only the pong; the kong of the same tile stays open until the hand is
    // declared ready.
    hand.passedPongTile = 22;
    EXPECT_TRUE(hand.getClaimOptions(Pong, 22).tiles.empty());
    EXPECT_EQ(hand.getClaimOptions(Kong, 22).kongType, KongType::Completed);
    hand.setReady(true);
    EXPECT_TRUE(hand.getClaimOptions(Kong, 22).tiles.empty());
}

TEST_F(Hand, UsefulTilesCompleteThePiecesBesideTheSets)
{
    // 13p needs 2p, 89p needs 7p, 45s needs 3s or 6s and EE a third E, while the single W and R
    // ask for nothing. Only the first two places have a fixed order, with the gap in 13p before
    // the edge at 89p.
    const auto useful = holding("[123m] [789m] 13p 89p 45s EE W R").getUsefulCards();
    ASSERT_THAT(useful, UnorderedElementsAreArray(tilesOf("27p 36s E")));
    EXPECT_EQ(useful[0], 22);
    EXPECT_EQ(useful[1], 27);
    // This hand is already ready, waiting for 3s and 6s, and gets an empty list.
    EXPECT_TRUE(holding("[123m] [789m] [123p] [789p] 45s EE").getUsefulCards().empty());
}
