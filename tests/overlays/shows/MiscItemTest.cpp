/*
 * Drives MiscItem on a bare table: a call starts a show, the table's clock is advanced by hand,
 * and the nodes left under the table are then found by name and measured. An empty table at the
 * end is the usual proof that a show has cleaned up after itself. Wins also report through the
 * table's events, which the tests take and compare as whole lists, so a missing or a doubled event
 * fails alike.
 */
#include "overlays/MiscItem.h"

#include "overlays/shows/ShowChecks.h"
#include "platform/engine/text/Label.h"
#include "table/TableValues.h"

namespace {

const ShownPlayer kAmy{15, 0, "Amy"};
const ShownPlayer kWang{4, 0, "Wang"};
const Events kWinShown{{TableEvent::WinShown}};

// The table must stay declared before misc, which is built from the table's node and, as the later
// member, is destroyed first.
class MiscItemTest : public testing::Test
{
protected:
    // Sees direct children of the table's node, not deeper ones.
    std::vector<ax::Node*> all(std::string_view name) const { return childrenNamed(table.node(), name); }
    std::string textOf(const std::string& name) const { return table.find<ax::Label>(name + "/text")->getString(); }

    BareTable table;
    MiscItem misc{table.node()};
};

TEST_F(MiscItemTest, TheArrowFollowsTheTurnEvenWhenItComesStraightBack)
{
    misc.initArrows();
    misc.showArrow(ViewSeat::Left);
    misc.showArrow(ViewSeat::Top);
    table.step();
    // Left comes back one step after Top took over, so hiding the Left arrow may still be under
    // way. A late end of that must not leave the arrow hidden a second from now.
    misc.showArrow(ViewSeat::Left);
    table.advance(1);
    // An arrow's place among the children stands for its seat, so the arrows have to be added in
    // the order of the ViewSeat values, counted from 0.
    for (int seat = 0; const ax::Node* arrow : all("turnarrow"))
        EXPECT_EQ(arrow->isVisible(), seat++ == ViewSeat::Left);
    EXPECT_EQ(table.find("turnarrow")->getOpacity(), 255);

    misc.showArrow(ViewSeat::None);
    table.advance(0.2f);
    EXPECT_FALSE(table.find("turnarrow"));
}

TEST_F(MiscItemTest, OnlyClaimsAndFlowersHaveAWordAndItLeavesAtTheTablesSpeed)
{
    // Neither these four kinds nor a word for no seat may add a node, not even one that would
    // leave later.
    for (const auto kind : {ActionWord::Win, ActionWord::SelfDraw, ActionWord::Ready, ActionWord::DealtIn})
        misc.showActionWord(ViewSeat::Own, kind);
    misc.showActionWord(ViewSeat::None, ActionWord::Pong);
    EXPECT_EQ(table.node()->getChildrenCount(), 0u);

    TableValues::stepTimeFactor = 0.5f;
    misc.showActionWord(ViewSeat::Left, ActionWord::Flower);
    misc.showActionWord(ViewSeat::Own, ActionWord::Kong);
    // At a factor of 0.5 both words are still there after 0.45 seconds and gone after 0.65, which
    // brackets their lifetime.
    table.advance(0.45f);
    EXPECT_EQ(table.node()->getChildrenCount(), 2u);
    table.advance(0.2f);
    EXPECT_EQ(table.node()->getChildrenCount(), 0u);
}

TEST_F(MiscItemTest, AReadyTagRestsAtItsSeatUntilItIsSwitchedOff)
{
    misc.showListen(ViewSeat::Right, true);
    // Switching on twice must not stack a second tag, hence the count of one below. The 30 seconds
    // show that the tag doesn't time out.
    misc.showListen(ViewSeat::Right, true);
    misc.showListen(ViewSeat::None, true);
    table.advance(30);
    ASSERT_EQ(table.node()->getChildrenCount(), 1u);
    EXPECT_LT(table.find("listentag1")->getPosition().distance({1085, 420}), 11);
    EXPECT_TRUE(misc.isListening(ViewSeat::Right));
    EXPECT_FALSE(misc.isListening(ViewSeat::None));

    misc.showListen(ViewSeat::Right, false);
    EXPECT_FALSE(table.find("listentag1"));
    EXPECT_FALSE(misc.isListening(ViewSeat::Right));
}

TEST_F(MiscItemTest, EachDiscardReplacesTheMarker)
{
    // The player's own marker appears at the given point at once. For Top the same point has no
    // effect: the marker starts at (640, 720) and has come to (640, 500) after 1.1 seconds, by
    // which time the earlier marker has gone too.
    misc.showPutCard(ViewSeat::Own, 25, {300, 60});
    EXPECT_EQ(table.find("putcard")->getPosition(), ax::Vec2(300, 60));
    misc.showPutCard(ViewSeat::Top, 26, {300, 60});
    EXPECT_EQ(table.find("putcard")->getPosition(), ax::Vec2(640, 720));
    table.advance(1.1f);
    EXPECT_EQ(table.node()->getChildrenCount(), 1u);
    EXPECT_PRED2(isNear, table.find("putcard")->getPosition(), ax::Vec2(640, 500));

    // A discard of no seat takes the marker away and puts none in its place.
    misc.showPutCard(ViewSeat::None, 0);
    table.advance(1.1f);
    EXPECT_EQ(table.node()->getChildrenCount(), 0u);
}

TEST_F(MiscItemTest, TheSeatDrawSwapsItsEndTilesAndClearsAway)
{
    misc.showSeatCard(true, {21, 41, 42, 43, 44, 22});
    misc.showHomeWindCard(true, ViewSeat::Own, Tiles::South);
    misc.showHomeWindCard(true, ViewSeat::Right, Tiles::West);
    table.advance(1.5f);
    // The draw began with 21 and ended with 22. After the swap 22 is at the left end and 21 at the
    // right, 370 units apart.
    EXPECT_PRED2(isNear, table.find("seatcard")->getChildByTag(22)->getPosition(), ax::Vec2(454, 110));
    EXPECT_PRED2(isNear, table.find("seatcard")->getChildByTag(21)->getPosition(), ax::Vec2(824, 110));
    // The second wind card replaced the first, so one is left and it carries West.
    ASSERT_EQ(all("homewindcard").size(), 1u);
    EXPECT_PRED2(isNear, table.find("homewindcard")->getChildByTag(Tiles::West)->getPosition(), ax::Vec2(900, 340));

    misc.showSeatCard(false);
    misc.showHomeWindCard(false);
    // Hiding again while the first hiding is under way has to be harmless.
    misc.showHomeWindCard(false);
    table.advance(1.1f);
    EXPECT_EQ(table.node()->getChildrenCount(), 0u);
}

TEST_F(MiscItemTest, TheDiceRollUntilASecondAfterTheyLandAndStayUntilHidden)
{
    misc.showDice(1, 1, 1);
    table.advance(1.5f);
    // A new roll may cut into an earlier one. The nodes d5 and d6 belong to this roll, so waiting
    // for d5 cannot be satisfied by the first, which showed ones.
    misc.showDice(2, 5, 6);
    table.waitFor("dice/d5");
    // Counted from the landing, the dice still roll at 0.9 seconds and no longer at 1.1. They stay
    // visible after that until hideDice.
    table.advance(0.9f);
    EXPECT_TRUE(misc.isDiceRolling());
    table.advance(0.2f);
    EXPECT_FALSE(misc.isDiceRolling());
    EXPECT_TRUE(table.find("dice/d6"));

    misc.hideDice();
    EXPECT_FALSE(table.find("dice"));
}

TEST_F(MiscItemTest, DiceThatCannotRollDoNotHoldTheGame)
{
    for (const char* word : {kVitalWord, "DiceRoll", "Dice_in"}) {
        // Has to exist before showDice, and lasts for one pass, so the next word is altered in a
        // fresh copy of the description.
        const AlteredSkeleton altered("diceroll", word);
        misc.showDice(1, 2, 3);
        table.advance(3);
        EXPECT_FALSE(misc.isDiceRolling()) << word;
    }
    table.takeMisses();
}

TEST_F(MiscItemTest, AWinIsDroppedDuringAShowButNotWhileThatFades)
{
    misc.showHu(25, kAmy, kWang, false);
    // Dropped, because the win before it is still showing. The checks below tell the two apart:
    // this one asked for particles and has no discarder.
    misc.showZhimo(25, kWang, true);
    table.waitForEvent(TableEvent::WinShown);
    EXPECT_FALSE(table.find("particles"));
    EXPECT_TRUE(table.find("card"));
    EXPECT_PRED2(isNear, Journey::centerOf(table.find("showwinner/character")), ax::Vec2(960, 150));
    EXPECT_PRED2(isNear, Journey::centerOf(table.find("showdiscarder/character")), ax::Vec2(320, 100));

    // The event has been posted but the first show is still fading, and from here on a new win is
    // accepted.
    misc.showZhimo(25, kAmy, true);
    EXPECT_TRUE(table.find("showAnimation/particles"));
    table.waitForEvent(TableEvent::WinShown, 5);
    EXPECT_PRED2(isNear, Journey::centerOf(table.find("showwinner/character")), ax::Vec2(950, 160));
    table.advance(5);
    // The two waits took the events of the two accepted wins. One left over would come from the
    // dropped win or from a show that ended twice.
    EXPECT_EQ(table.takeEvents(), Events());
    EXPECT_EQ(table.node()->getChildrenCount(), 0u);
}

TEST_F(MiscItemTest, AWinShowThatCannotPlayStillEndsOnce)
{
    for (const char* word : {kVitalWord, "End", "Result2_out_0"}) {
        SCOPED_TRACE(word);
        const AlteredSkeleton altered("result", word);
        misc.showHu(25, kAmy, kWang, false);
        table.advance(4);
        EXPECT_EQ(table.takeEvents(), kWinShown);
        // This win would be dropped if the one before it hadn't ended, so its event also proves
        // that the broken show let go.
        misc.showZhimo(25, kAmy, false);
        table.advance(4);
        EXPECT_EQ(table.takeEvents(), kWinShown);
        EXPECT_EQ(table.node()->getChildrenCount(), 0u);
    }
    table.takeMisses();
}

TEST_F(MiscItemTest, ToastsWaitForThoseOfTheirOwnKind)
{
    for (const char* text : {"first", "second", "third"})
        misc.showToast(text);
    misc.showToastCard("tile", 24, 0);
    misc.showToastPlayer("player", 70000, 0);
    // The card and player toasts are up after one second although two messages are still queued,
    // so the kinds don't wait for one another.
    table.advance(1);
    EXPECT_EQ(textOf("toastcard"), "tile");
    EXPECT_EQ(textOf("toastplayer"), "player");
    // The messages are read at 1, 4 and 7 seconds, and at 10 the table is empty.
    for (const char* text : {"first", "second", "third"}) {
        EXPECT_EQ(textOf("toastmessage"), text);
        table.advance(3);
    }
    EXPECT_EQ(table.node()->getChildrenCount(), 0u);
}

TEST_F(MiscItemTest, TheWaitingTilesPanelFitsItsTilesAndStaysOnTheScreen)
{
    // The width is 52 + 37 per tile. The first list stops at its 0, so 4 tiles give 200; 9 give
    // 385; 30 are cut to 24, which gives 940. The right edge stays at 390, so x is 390 - 200 = 190
    // and 390 - 385 = 5, until the left edge would leave the screen: 390 - 940 is negative and
    // becomes 0.
    const std::pair<std::vector<Tile>, ax::Rect> cases[] = {
        {{11, 12, 13, 14, 0, 15}, {190, 170, 200, 120}},
        {std::vector<Tile>(9, 11), {5, 170, 385, 120}},
        {std::vector<Tile>(30, 11), {0, 170, 940, 120}},
    };
    for (const auto& [tiles, box] : cases) {
        misc.showWaitSelection(tiles);
        EXPECT_EQ(table.find("waitingtiles")->getBoundingBox(), box);
        table.waitUntilGone("waitingtiles", 6.1f);
    }
}

TEST_F(MiscItemTest, EmptySpeechAndRepeatedSignalStatesShowNothing)
{
    misc.showSpeechBubble(ViewSeat::Own, "");
    misc.showSpeechBubble(ViewSeat::None, "hello");
    // Repeating a state changes nothing, and going off and on again must still end with a single
    // sign.
    for (const bool on : {false, true, true, false, true})
        misc.showNoSignal(on);
    table.advance(1);
    EXPECT_EQ(table.node()->getChildrenCount(), 1u);
    EXPECT_TRUE(table.find("nosignal"));
}

TEST_F(MiscItemTest, TilesHaveNames)
{
    // The tens choose the suit and the units the rank: 15 is the five of 萬. A rank of 0 leaves the
    // bare suit, as for 20, while ranks past the end of the honours, such as 45 and 54, and
    // unknown suits give an empty name.
    const std::pair<Tile, const char*> names[] = {{15, "五萬"}, {21, "一筒"}, {39, "九條"}, {44, "北風"},
                                                  {52, "紅中"}, {20, "筒"},   {45, ""},     {54, ""},
                                                  {61, ""},     {125, ""},    {0, ""}};
    for (const auto& [tile, name] : names)
        EXPECT_EQ(MiscItem::getCardName(tile), name) << int(tile);
}

} // namespace
