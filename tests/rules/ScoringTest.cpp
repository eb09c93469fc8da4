/*
 * Scores one winning attempt per table row and compares both the total and the list of patterns. A
 * row gives the tiles as text, the tile that completes them, how it came, and optionally a
 * function that changes the situation around the hand. The test builds a fresh table for each row,
 * sets defaults, applies that function, works out the waits and then asks for the score. Patterns
 * met on the way are collected, so that the rows together are also checked for covering the style
 * table.
 */
#include "rules/CKivCore.h"
#include "support/rules/Hands.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using enum Pattern;
using Setup = void (*)(CKivCard&, TableState&);

constexpr bool kDrawn = true;
constexpr bool kClaimed = false;

// Rows are filled by position, so the order of the members matters. setup is a plain function
// pointer; the template helpers fit it, and so do lambdas without captures.
struct Case
{
    const char* hand;
    // Not included in hand. The text holds sixteen tiles, plus one more for each kong, and this
    // one completes five sets and a pair.
    const char* winsOn;
    bool selfDrawn;
    /// -1 for a hand that does not win.
    int tai;
    // Compared in order, so a row must list patterns as the scoring reports them. A winning hand
    // worth nothing still reports NoPattern, while one that does not win reports an empty list.
    std::vector<Pattern> patterns;
    /// Without one, the player sits West with the third flowers, in the middle of the first East hand.
    Setup setup = nullptr;
};

/// Waits on 4m and 7m, and is worth nothing.
constexpr char kPlain[] = "[555p] [123m] 123s 56m 678s 99p";
// The same tiles as kPlain with no set laid open, so a claimed win scores 1 for Concealed where
// kPlain scores 0.
constexpr char kPlainConcealed[] = "555p 123m 123s 56m 678s 99p";
constexpr char kFourWinds[] = "[EEE] [SSS] [WWW] [NNN] 56m 99p";

// Rounds count from 1 and seat winds from 0, so they name the same wind when Round is Wind + 1.
// winds<1, 0> gives round code 11 and DoubleEast, while winds<4, 1> pays South and North
// separately.
template <int Round, int Wind>
void winds(CKivCard& hand, TableState& table)
{
    table.roundCode = Round * 10 + 1;
    hand.windIndex = Wind;
}

// Flower n is tile 60 + n. Index 0 owns flowers 1 and 5, index 1 owns 2 and 6, and so on:
// flowers<0, 1, 5> scores 2, but flowers<1, 1, 5> holds 61 and 65 for the wrong seat and scores
// nothing.
template <int Index, int... Flowers>
void flowers(CKivCard& hand, TableState&)
{
    hand.flowerIndex = Index;
    hand.flowers = {(60 + Flowers)...};
}

// The player's own streak adds tai: 1 for a streak of 1 and 5 for a streak of 3. A streak on the
// paying side adds an entry to the list but no tai.
template <int Own, int Paying>
void streaks(CKivCard& hand, TableState&)
{
    hand.dealerStreak = Own;
    hand.payingDealerStreak = Paying;
}

// A claimed win needs both flags to count as Human; a row below sets firstTurn alone and gets just
// Concealed.
void firstTurn(CKivCard& hand, TableState& table)
{
    hand.firstTurn = true;
    table.firstDiscard = true;
}

// Moves the front instead of drawing tiles. The same position serves both end-of-wall patterns:
// LastDraw for a drawn tile and LastDiscard for a claimed one.
void lastTile(CKivCard&, TableState& table)
{
    table.wall.front = table.wall.back - 15;
}

// The tai of a row is the sum over its patterns: EightPairs 6, SingleWait 1 and RedDragon 1 make
// the 8 of the row with [RRR] and N. In the hand texts square brackets mark open sets and round
// ones concealed kongs, which leave a hand concealed. Many rows differ from a neighbour in one
// detail, to show where a pattern stops applying.
const Case kCases[] = {
    {kPlain, "4m", kClaimed, 0, {NoPattern}},
    {kPlain, "5m", kClaimed, -1, {}},
    {kPlain, "4m", kDrawn, 1, {SelfDraw}},
    {kPlainConcealed, "4m", kClaimed, 1, {Concealed}},
    {"(5555p) 123m 123s 56m 678s 99p", "4m", kDrawn, 3, {ConcealedSelfDraw}},
    {kPlain,
     "4m",
     kClaimed,
     2,
     {Ready, RobbedKong},
     [](auto& hand, auto&) { hand.readyDeclared = hand.robbingKong = true; }},
    {kPlain, "4m", kDrawn, 2, {SelfDraw, AfterKong}, [](auto& hand, auto&) { hand.lastKongKind = KongType::Added; }},
    {kPlain, "4m", kDrawn, 2, {SelfDraw, LastDraw}, lastTile},
    {kPlain, "4m", kClaimed, 1, {LastDiscard}, lastTile},

    // The first turn and the dealer.
    {kPlainConcealed, "4m", kDrawn, 11, {Earthly, ConcealedSelfDraw}, firstTurn},
    {kPlainConcealed, "4m", kClaimed, 9, {Human, Concealed}, firstTurn},
    {kPlainConcealed, "4m", kClaimed, 1, {Concealed}, [](auto& hand, auto&) { hand.firstTurn = true; }},
    {kPlainConcealed,
     "4m",
     kDrawn,
     12,
     {Heavenly, ConcealedSelfDraw, Dealer},
     [](auto& hand, auto&) { hand.firstTurn = true, hand.dealerStreak = 1; }},
    {kPlain, "4m", kClaimed, 5, {DealerStreak}, streaks<3, 0>},
    {kPlain, "4m", kClaimed, 0, {DealerPays, NoPattern}, streaks<0, 1>},
    {kPlain, "4m", kDrawn, 1, {SelfDraw, DealerStreakPays}, streaks<0, 2>},

    // Waits.
    {"[555p] [123m] 123s 57m 678s 99p", "6m", kClaimed, 1, {MiddleWait}},
    {"[555p] [123m] 12s 567m 678s 99p", "3s", kClaimed, 1, {EdgeWait}},
    {"[555p] [123m] 123s 567m 89s 99p", "7s", kClaimed, 1, {EdgeWait}},
    {"[555p] [123m] 123s 567m 678s 9p", "9p", kClaimed, 1, {SingleWait}},
    {"[555p] [123m] [123s] [567m] 5678s", "8s", kClaimed, 0, {NoPattern}},
    {"[555p] [123m] [123s] [567m] [678s] 9p", "9p", kClaimed, 2, {SingleWait, AllClaimed}},
    {"[555p] [123m] [123s] [567m] (8888s) 9p", "9p", kClaimed, 1, {SingleWait}},

    // Chows.
    {"[234p] 123m 123s 56m 678s 99p", "4m", kDrawn, 3, {SelfDraw, AllChows}},
    {"[234p] 123m 123s 56m 678s EE", "4m", kClaimed, 2, {AllChows}},
    {"[234p] 123m 123s 56m 678s EE", "4m", kClaimed, 0, {NoPattern}, winds<2, 0>},
    {"[234p] 123m 123s 56m 678s RR", "4m", kClaimed, 0, {NoPattern}},
    {"[234p] 123m 123s 56m 678s 99p 1f", "4m", kClaimed, 0, {NoPattern}},
    {"555p 123m 123m 56s 789s 99p", "4s", kClaimed, 2, {Concealed, TwinChows}},
    {"789p 123m 123m 456s 56s RR", "4s", kClaimed, 3, {Concealed, DoubleTwinChows}},
    {"[789p] 123m 123m 456s 56s RR", "4s", kClaimed, 0, {NoPattern}},
    {"555p 123m 456m 789m 56s 99p", "4s", kClaimed, 3, {Concealed, ConcealedStraight}},
    {"[123m] 555p 456m 789m 56s 99p", "4s", kClaimed, 1, {Straight}},
    {"666p 123m 123p 123s 67s 99p", "8s", kClaimed, 3, {Concealed, ConcealedTripleChow}},
    {"[123m] 666p 123p 123s 67s 99p", "8s", kClaimed, 1, {TripleChow}},
    {"[555p] (2222m) 234s 56m 678s 88p", "4m", kClaimed, 1, {AllSimples}},

    // Pongs; one that the discard completes is exposed.
    {"[123m] 555p 777m 22s 678s 99p", "2s", kClaimed, 0, {NoPattern}},
    {"[123m] 555p 777m 22s 678s 99p", "2s", kDrawn, 3, {SelfDraw, ThreeConcealedPongs}},
    {"[123m] 555p 777m 22s 888s 99p", "2s", kDrawn, 7, {SelfDraw, FourConcealedPongs}},
    {"111m 555p 777m 22s 888s 99p", "2s", kDrawn, 15, {ConcealedSelfDraw, FiveConcealedPongs, AllPongs}},
    {"[1111m] [5555p] (7777s) 123s 56m 99p", "4m", kClaimed, 2, {ThreeKongs}},
    {"[1111m] [5555p] (7777s) [2222s] 56m 99p", "4m", kClaimed, 6, {FourKongs}},
    {"[222m] [222p] 222s 678s 56m 99p", "4m", kClaimed, 2, {TriplePong}},
    // Three pongs or three equal chows: the better reading is paid, and the chows when it is a tie.
    {"[123m] [123s] 111222333p 5s", "5s", kClaimed, 3, {SingleWait, ThreeConcealedPongs}},
    {"[456p] 111222333p 78p 55m", "9p", kDrawn, 4, {SelfDraw, AllChows, Straight}},
    {"[789s] 111222333p 56m 99s", "4m", kClaimed, 2, {AllChows}},

    // Terminals, suits and honours.
    {"[111m] [999m] [999p] [NNN] 99s 11p", "9s", kClaimed, 10, {TerminalsAndHonours, AllPongs, TriplePong}},
    {"[111m] [999m] [999p] [111s] 99s 11p", "9s", kClaimed, 14, {AllTerminals, AllPongs, TriplePong}},
    {"[NNN] 123m 789p 789s 23s 11p", "1s", kClaimed, 2, {MixedOutside}},
    {"[999m] 123m 789p 789s 23s 11p", "1s", kClaimed, 4, {PureOutside}},
    {"[NNN] [123m] [888m] 234m 56m 99m", "7m", kClaimed, 4, {HalfFlush}},
    {"[111m] [123m] [888m] 234m 56m 99m", "7m", kClaimed, 6, {FullFlush}},
    {"[GGG] [BBB] 123s 56m 678s 99p", "4m", kClaimed, 2, {GreenDragon, WhiteDragon}},
    {"[RRR] [123m] 123s 56m 678s BB", "4m", kClaimed, 1, {RedDragon}},
    {"[GGG] [RRR] 123s 56m 678s BB", "4m", kClaimed, 6, {LittleDragons}},
    {"[GGG] [RRR] BBB 56m 678s 99p", "4m", kClaimed, 8, {BigDragons}},
    {"[EEE] [SSS] [WWW] 123s 56m NN", "4m", kClaimed, 8, {East, West, LittleWinds}},
    {"[SSS] [NNN] [GGG] [RRR] BB WW", "B", kClaimed, 20, {AllPongs, BigDragons, AllHonours}},
    {kFourWinds, "4m", kClaimed, 10, {DoubleEast, BigWinds}, winds<1, 0>},
    {kFourWinds, "4m", kClaimed, 10, {DoubleSouth, BigWinds}, winds<2, 1>},
    {kFourWinds, "4m", kClaimed, 10, {DoubleWest, BigWinds}, winds<3, 2>},
    {kFourWinds, "4m", kClaimed, 10, {DoubleNorth, BigWinds}, winds<4, 3>},
    {kFourWinds, "4m", kClaimed, 10, {South, North, BigWinds}, winds<4, 1>},

    // Flowers.
    {kPlain, "4m", kClaimed, 3, {FourSeasons, Spring}, flowers<0, 1, 2, 3, 4>},
    {kPlain, "4m", kClaimed, 3, {FourPlants, Plum}, flowers<0, 5, 6, 7, 8>},
    {kPlain, "4m", kClaimed, 2, {SpringAndPlum}, flowers<0, 1, 5>},
    {kPlain, "4m", kClaimed, 0, {NoPattern}, flowers<1, 1, 5>},
    {kPlain, "4m", kClaimed, 2, {SummerAndOrchid}, flowers<1, 2, 6>},
    {kPlain, "4m", kClaimed, 1, {Summer}, flowers<1, 2>},
    {kPlain, "4m", kClaimed, 1, {Orchid}, flowers<1, 6>},
    {kPlain, "4m", kClaimed, 2, {AutumnAndChrysanthemum}, flowers<2, 7, 3>},
    {kPlain, "4m", kClaimed, 1, {Autumn}, flowers<2, 3>},
    {kPlain, "4m", kClaimed, 1, {Chrysanthemum}, flowers<2, 7>},
    {kPlain, "4m", kClaimed, 2, {WinterAndBamboo}, flowers<3, 4, 8>},
    {kPlain, "4m", kClaimed, 1, {Winter}, flowers<3, 4>},
    {kPlain, "4m", kClaimed, 1, {Bamboo}, flowers<3, 8>},

    // The special hands, which get no flush and are never concealed.
    {"19m 19p 19s ESWNGRB E 45m", "6m", kClaimed, 8, {ThirteenOrphans}},
    {"19m 19p 19s ESWNGRB E 45m", "7m", kClaimed, -1, {}},
    {"19m 19p 19s ESWNGRB B 12m", "3m", kDrawn, 9, {ThirteenOrphans, SelfDraw}},
    {"19m 19p 19s ESWNGRB 123m", "5m", kClaimed, -1, {}},
    {"[456p] 19m 19p 19s ESWNGRB", "9s", kClaimed, 8, {ThirteenOrphans}},
    {"5555m 33s 1199p 77s EE NN", "3s", kClaimed, 6, {EightPairs}},
    {"[RRR] 1199m 1199p 77s EE N", "N", kClaimed, 8, {EightPairs, SingleWait, RedDragon}},
    {"[123s] 1199m 1199p 77s EE N", "N", kClaimed, -1, {}},
    {"1199m 1199p 1199s EE NN", "R", kClaimed, -1, {}},
    {"112233m 445566m 77m 99m", "9m", kDrawn, 7, {EightPairs, SelfDraw}},
};

} // namespace

TEST(Scoring, EachHandShowsItsPatterns)
{
    CKivCore::initStyleTable();
    std::set<Pattern> seen;
    for (const Case& row : kCases) {
        SCOPED_TRACE(std::string(row.hand) + " on " + row.winsOn);
        TableState table;
        CKivCard& hand = table.hands[0];
        setHand(hand, row.hand);
        hand.firstTurn = false;
        // Defaults go in before setup runs, so that a row can override them, as flowers<0, 1, 5>
        // does with flowerIndex.
        hand.windIndex = hand.flowerIndex = 2;
        if (row.setup)
            row.setup(hand, table);

        hand.checkListen(true);
        // The waits must be counted before the winning tile is judged, since the count separates a
        // single wait from an open one. 5678s waits on 5s and 8s, so winning on 8s earns no
        // SingleWait.
        hand.winWaitCount = hand.waits.size();
        hand.winTile = tileOf(row.winsOn);
        hand.scoreCandidates = true;
        // Failures do not end the loop; the trace above names the row they belong to.
        EXPECT_EQ(hand.checkWin(row.selfDrawn, hand.winTile), row.tai);

        std::vector<Pattern> patterns;
        for (ScoreEntry entry : hand.bestPatterns)
            patterns.push_back(entry.pattern);
        EXPECT_EQ(patterns, row.patterns);
        seen.insert(patterns.begin(), patterns.end());
    }
    // The two flower wins are not counted from tiles.
    EXPECT_EQ(seen.size(), styleTable.size() - 3);
}
