/*
 * Drives the player's own hand by touch, keys and time, and compares the posted events with the
 * tiles on show. The fixture deals a hand and opens it for play; a put or a timeout closes it
 * again, so a test must call prompt() before the next move. Taking the events also empties the
 * list, so each check covers only what happened since the one before. The tests go from melds and
 * refused discards through taps, swipes and keys to the timed ready draw and the tile exchange.
 */
#include "platform/engine/base/FileUtils.h"
#include "table/tiles/TileTable.h"

#include <gtest/gtest.h>

namespace {

using enum MeldKind;
using Key = Journey::Key;
using Phase = ax::EventTouch::Phase;
using Events = std::vector<PostedEvent>;

// Sixteen sorted tiles, with the drawn 28 left at the end at index 16.
const TileList kFullHand{11, 12, 13, 21, 22, 23, 24, 25, 25, 31, 35, 39, 41, 41, 41, 52, 28};

PostedEvent put(Tile code)
{
    return {TableEvent::TilePut, code};
}

class OwnHand : public testing::Test
{
protected:
    void hold(const TileList& tiles, const std::vector<MeldKind>& kinds = {})
    {
        // Starting from a reset hand lets one test run many cases on the same table.
        hand.reset();
        hand.setCards(tiles, kinds);
        prompt();
    }

    void prompt()
    {
        hand.refresh(HandMode::Standing);
        hand.setPlayable(true);
    }

    /// Melds 22 23 24, which forbids discarding 21 and 24.
    void chow()
    {
        // The chow uses 22 and 23 and adds the claimed 24. After sorting, indices 0 to 2 are the
        // meld 22 24 23, 3 and 4 the refused 21 and 24, and 5 to 7 the allowed 31, 35 and 39.
        hold({21, 22, 23, 24, 31, 35, 39});
        hand.addMeld(Chow, {22, 24, 23}, false);
        hand.sortCards();
        prompt();
    }

    // Indices run from left to right and include the melds. A missing index throws, which fails
    // the test.
    ax::Node* tile(int index) { return table.tilesOn("hand0").at(index); }
    ax::Vec2 at(int index) { return Journey::centerOf(tile(index)); }

    void tap(ax::Vec2 point)
    {
        hand.onTouch(Phase::Began, point);
        hand.onTouch(Phase::Ended, point);
        // Gives the raised or lowered tile time to settle, so that a later at() finds it in its
        // final place.
        table.advance(0.3f);
    }

    // Each step is added to the point reached so far, and the last one is sent as the end of the
    // touch. Three steps of (5, 20) thus end 15 to the right and 60 above the start.
    void drag(ax::Vec2 point, const std::vector<ax::Vec2>& steps)
    {
        hand.onTouch(Phase::Began, point);
        for (size_t i = 0; i < steps.size(); ++i)
            hand.onTouch(i + 1 < steps.size() ? Phase::Moved : Phase::Ended, point += steps[i]);
    }

    TileTable table;
    CardBottom& hand = table.own;
};

TEST_F(OwnHand, MeldsMoveKnownTilesOrLeaveTheHandAlone)
{
    // The 13 tiles grow to 16, because the pong, the chow and the kong of 41 each bring in one
    // claimed tile. The second kong of 33 and the concealed one only move tiles already held. Code
    // 152 means a concealed kong of 52.
    hold({11, 22, 23, 33, 33, 33, 41, 41, 41, 52, 52, 52, 52});
    EXPECT_TRUE(hand.addMeld(Pong, {33}, false));
    EXPECT_TRUE(hand.addMeld(Chow, {22, 24, 23}, false));
    EXPECT_TRUE(hand.addMeld(ExposedKong, {33}, false));
    EXPECT_TRUE(hand.addMeld(ExposedKong, {41}, true));
    EXPECT_TRUE(hand.addMeld(ConcealedKong, {152}, false));
    const TileList melded{33, 33, 33, 33, 22, 24, 23, 41, 41, 41, 41, 52, 52, 52, 52, 11};
    EXPECT_EQ(tilesOf(hand), melded);
    EXPECT_TRUE(table.takeWarnings().empty());

    // A pong needs two 11s in the hand and there is one; the 33s are all melded and can't be
    // discarded. Each refusal leaves the tiles alone and logs a warning.
    EXPECT_FALSE(hand.addMeld(Pong, {11}, false));
    hand.removeCard(33);
    EXPECT_EQ(tilesOf(hand), melded);
    EXPECT_EQ(table.takeWarnings().size(), 2u);
}

TEST_F(OwnHand, AClaimRefusesTheTilesThatWouldUndoIt)
{
    const struct
    {
        TileList held;
        MeldKind kind;
        // A chow names the claimed tile in the middle: {22, 24, 23} claims 24 for a held 22 and
        // 23.
        ActionTiles claim;
        // The claimed tile is refused, and so is the one that would complete the held pair at its
        // other end: 22 and 23 with 24 also refuse 21. Nothing lies beyond 29 or below 21, and a
        // pair with a gap has no other end. The list is empty where the refused 21 and 24 would be
        // all that is left to discard.
        TileList refused;
    } cases[] = {
        {{22, 23, 41, 42}, Chow, {22, 24, 23}, {21, 24}}, {{27, 28, 41, 42}, Chow, {27, 26, 28}, {26, 29}},
        {{28, 29, 41, 42}, Chow, {28, 27, 29}, {27}},     {{21, 22, 41, 42}, Chow, {21, 23, 22}, {23}},
        {{22, 24, 41, 42}, Chow, {22, 23, 24}, {23}},     {{21, 22, 23, 24}, Chow, {22, 24, 23}, {}},
        {{33, 33, 33, 41, 42, 43, 44}, Pong, {33}, {33}}, {{33, 33, 33, 41}, Pong, {33}, {}},
    };
    for (const auto& [held, kind, claim, refused] : cases) {
        hold(held);
        hand.addMeld(kind, claim, false);
        TileList found;
        for (Tile code = 0; code <= Tiles::Bamboo; ++code) {
            if (hand.isRefused(code))
                found.push_back(code);
        }
        EXPECT_EQ(found, refused) << testing::PrintToString(held);
    }
}

TEST_F(OwnHand, RefusedTilesAreGreyAndTellWhyUntilTheDiscard)
{
    chow();
    EXPECT_EQ(tile(1)->getColor(), ax::Color3B::WHITE) << "the melded 24";
    EXPECT_EQ(tile(3)->getColor(), ax::Color3B(127, 127, 127));

    // Both taps hit refused tiles, yet only one message goes out. It names both codes and can come
    // again after a while.
    tap(at(3));
    tap(at(4));
    EXPECT_FALSE(table.find("preview"));
    EXPECT_EQ(table.takeEvents(), (Events{{TableEvent::TileRefused, 24, 21}}));
    table.advance(5);
    tap(at(4));
    EXPECT_EQ(table.takeEvents().size(), 1u);

    // A discard ends the refusal, so the 21 turns white again.
    hand.removeCard(39);
    EXPECT_EQ(tile(3)->getColor(), ax::Color3B::WHITE);
}

TEST_F(OwnHand, TheFlatRowSetsTheDrawnTileApartAndShowsOneFaceOfAConcealedKong)
{
    table.setViewMode(false);
    hold(kFullHand);
    EXPECT_EQ(tile(15)->getX(), 1045);
    // The drawn tile stands 73 to the right of the last sorted one.
    EXPECT_EQ(tile(16)->getX(), 1118);

    hold({125, 125, 125, 125, 31}, {ConcealedKong});
    // The player sees one open tile in the own concealed kong, and the other three stay 0.
    EXPECT_EQ(table.facesOn("hand0"), (TileList{0, 0, 25, 0, 31}));
    EXPECT_EQ(tile(2)->getPosition(), ax::Vec2(153, 74));
    EXPECT_EQ(tile(4)->getX(), 289);
}

TEST_F(OwnHand, ATapRaisesATileAndASecondOnePutsIt)
{
    hold(kFullHand);
    tap(at(2));
    tap(at(7));
    // Raising the second tile lowers the first; a raised tile stands 20 higher. The cancelled
    // touch that follows must not put it.
    EXPECT_FLOAT_EQ(tile(2)->getY(), 52);
    EXPECT_FLOAT_EQ(tile(7)->getY(), 72);
    hand.onTouch(Phase::Cancelled, at(7));
    EXPECT_TRUE(table.takeEvents().empty());

    tap(at(7));
    table.screenshot("tile-put");
    // Once a tile is put, touches are turned away until the next prompt.
    EXPECT_FALSE(hand.onTouch(Phase::Began, at(7)));
    EXPECT_EQ(table.takeEvents(), Events{put(25)});
    EXPECT_EQ(hand.getCardPosition(25), ax::Vec2(524, 72));
    EXPECT_EQ(hand.getCardPosition(12), ax::Vec2(82, 52));

    prompt();
    tap(at(0));
    tap(Journey::centerOf(table.find("preview")));
    EXPECT_EQ(table.takeEvents(), Events{put(11)});
}

TEST_F(OwnHand, WhereTilesOverlapTheOneInFrontIsTouched)
{
    hold(kFullHand);
    tap(at(0));
    tap({90, 100});
    // Touching the raised 11 again would have put it. No event means that the tap reached the 12
    // in front, which is now the raised tile.
    EXPECT_TRUE(table.takeEvents().empty());
    EXPECT_EQ(hand.pickPutCard(), 12);
}

TEST_F(OwnHand, ASwipePutsTheTileItLastRaised)
{
    // Two steps up, 40 in all, are too few to put a tile, while three steps of 15 down are enough.
    // In the fourth case the sideways step changes the tile, so the two steps after it are again
    // too few. The last case moves on to the 11 first and puts that one.
    const ax::Vec2 up(5, 20);
    const ax::Vec2 down(0, -15);
    const struct
    {
        std::vector<ax::Vec2> steps;
        Events events;
    } cases[] = {
        {{up, up, up}, {put(12)}},        {{down, down, down}, {put(12)}},     {{up, up}, {}},
        {{up, up, {30, 20}, up, up}, {}}, {{{-90, 0}, up, up, up}, {put(11)}},
    };
    for (const auto& [steps, events] : cases) {
        hold(kFullHand);
        drag(at(1), steps);
        EXPECT_EQ(table.takeEvents(), events);
    }
}

TEST_F(OwnHand, KeysWalkOverTheAllowedTiles)
{
    const Key left = Key::KEY_LEFT_ARROW;
    const Key right = Key::KEY_D;
    // Only 31, 35 and 39 can be reached. The first press goes to the near end, right to 31 and
    // left to 39, and the walk wraps from either end to the other. The last case lowers the tile,
    // so Enter puts nothing and the hand stays open for the keys pressed after the loop.
    const std::pair<std::vector<Key>, Events> cases[] = {
        {{right, Key::KEY_ENTER}, {put(31)}},         {{left, Key::KEY_SPACE}, {put(39)}},
        {{left, left, Key::KEY_UP_ARROW}, {put(35)}}, {{left, right, Key::KEY_W}, {put(31)}},
        {{right, left, Key::KEY_W}, {put(39)}},       {{right, Key::KEY_DOWN_ARROW, Key::KEY_ENTER}, {}},
    };
    for (const auto& [keys, events] : cases) {
        chow();
        for (const Key key : keys)
            EXPECT_TRUE(hand.onKey(key));
        EXPECT_EQ(table.takeEvents(), events);
    }
    EXPECT_FALSE(hand.onKey(Key::KEY_ESCAPE));

    hand.onKey(right);
    hand.onKey(right);
    table.advance(0.3f);
    table.screenshot("tile-raised");
    EXPECT_TRUE(table.find("pointer"));
    EXPECT_FLOAT_EQ(tile(5)->getY(), 52);
    EXPECT_FLOAT_EQ(tile(6)->getY(), 72);
    hand.setPlayable(false);
    EXPECT_FALSE(hand.onKey(right));
}

TEST_F(OwnHand, TimeOutPicksTheRaisedTileOrTheLastAllowed)
{
    hold({22, 23, 31, 35, 39, 21, 24});
    hand.addMeld(Chow, {22, 24, 23}, false);
    prompt();
    // Without sorting, the refused 21 and 24 stand last, so the choice falls back to 39.
    EXPECT_EQ(hand.pickPutCard(), 39);
    EXPECT_FALSE(hand.isPlayable());

    prompt();
    tap(at(3));
    EXPECT_EQ(hand.pickPutCard(), 31);
    EXPECT_EQ(hand.getCardPosition(31), ax::Vec2(230, 52));
}

TEST_F(OwnHand, AReadyHandFeelsItsDrawBeforeTakingIt)
{
    const Events shown{{TableEvent::ReadyDrawShown}};
    hold({kFullHand.begin(), kFullHand.end() - 1});
    hand.setListen(true);
    table.advance(1);
    hand.getCard(15, true);
    table.advance(0.4f);
    table.screenshot("ready-draw-hidden");
    table.advance(0.5f);
    table.screenshot("ready-draw-seen");
    // After 0.9 seconds the drawn tile is still only being felt and does not count as part of the
    // hand.
    EXPECT_EQ(hand.getCount(), 16);

    table.advance(2);
    EXPECT_EQ(table.takeEvents(), shown);
    EXPECT_EQ(table.facesOn("hand0").back(), 15);
    hand.sortCards();
    // Sorting moves the 15 away from the end of the row, but it is still remembered as the drawn
    // tile.
    EXPECT_EQ(hand.pickPutCard(), 15);
    hand.removeCard(15);

    // A key, a touch or a change of view takes the tile into the hand at once. The wait afterwards
    // proves that the end is still reported exactly once.
    const std::function<void()> interruptions[] = {[&] { hand.onKey(Key::KEY_SPACE); },
                                                   [&] {
                                                       tap({0, 0});
                                                   },
                                                   [&] { table.setViewMode(false); }};
    for (const auto& interrupt : interruptions) {
        hand.getCard(16, true);
        interrupt();
        EXPECT_EQ(hand.getCount(), 17);
        table.advance(2);
        EXPECT_EQ(table.takeEvents(), shown);
        hand.removeCard(16);
    }
    EXPECT_TRUE(table.find("fire"));
}

TEST_F(OwnHand, AReadyDrawThatCannotBeShownEndsAtOnce)
{
    const Events shown{{TableEvent::ReadyDrawShown}};
    hold({11});
    // No tile has the code 45, so nothing joins the hand, yet the end is reported without any time
    // passing.
    hand.getCard(45, true);
    EXPECT_EQ(table.takeEvents(), shown);

    const std::string resources = ax::FileUtils::getInstance()->getDefaultResourceRootPath();
    ax::FileUtils::getInstance()->setDefaultResourceRootPath("/nonexistent/");
    hand.getCard(12, true);
    // The file utilities are shared by the whole process, so the path is restored before anything
    // else loads.
    ax::FileUtils::getInstance()->setDefaultResourceRootPath(resources);
    EXPECT_FALSE(table.takeMisses().empty());
    EXPECT_EQ(table.takeEvents(), shown);
    EXPECT_EQ(table.facesOn("hand0"), (TileList{11, 12}));
}

TEST_F(OwnHand, AnExchangeEndsWithASortedHandAlsoWhenTheViewChanges)
{
    for (const bool changesView : {false, true}) {
        hold({21, 25, 25, 31});
        hand.switchCard(25, 11);
        EXPECT_EQ(tilesOf(hand), (TileList{21, 25, 25, 31})) << "nothing was picked";

        tap(at(2));
        tap(at(2));
        // Drops the event of the put, so that the later checks see only those of the exchange.
        table.takeEvents();
        hand.switchCard(25, 11);
        table.advance(1);
        table.setViewMode(!changesView);
        if (!changesView)
            table.screenshot("tile-exchange");
        table.advance(1.6f);
        // At 2.6 seconds the exchange is still running and at 2.8 it has ended, with or without a
        // change of view on the way.
        EXPECT_TRUE(table.takeEvents().empty());
        table.advance(0.2f);
        EXPECT_EQ(table.takeEvents(), (Events{{TableEvent::SwapMode, 1}}));
        EXPECT_EQ(table.facesOn("hand0"), (TileList{11, 21, 25, 31}));
    }
}

} // namespace
