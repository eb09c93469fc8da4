// Single hands at the offline table.

#include "foundation/Language.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/core/Function.h"
#include "foundation/core/Text.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/render/TextureCache.h"
#include "platform/engine/scene/Director.h"
#include "support/play/TableDriver.h"
#include "support/rules/Hands.h"
#include "table/TableValues.h"

#include <filesystem>
#include <set>

using namespace testing;

namespace {

/// With this seed the player deals first.
constexpr uint32_t kDealerSeed = 5;
/// It waits for several tiles of its suit.
constexpr char kFullFlush[] = "111m 234m 567m 888m 3456m";

// Plays hands at the offline table and compares two accounts of them: what the driver reads from
// the nodes on screen and what the rules behind the table hold. Seeds and given hands make the
// course of a hand repeatable.
class TableOffline : public Test
{
protected:
    Kivhall& table() { return player.table(); }
    CKivCard& rulesHand() { return *table().core.table().handOf(ownUserId()); }

    // Sorted, so that it can be compared directly with the driver's concealedTiles(). A difference
    // means that the screen and the rules have drifted apart.
    std::vector<Tile> tilesInTheRules()
    {
        const TileRow tiles = rulesHand().sortedConcealedTiles();
        return {tiles.begin(), tiles.end()};
    }

    static ax::TextureCache& cache() { return *ax::Director::getInstance()->getTextureCache(); }

    /// A picture of the folder "other", in the cache or on its way there.
    static bool isDecoded(const std::string& name)
    {
        const std::string key = "other/" + name;
        return cache().getTextureForKey(key) || cache().isPreloading(key);
    }

    /// In real time, as a worker decodes the pictures: they are all there once it starts, so it decodes none, unless
    /// the machine is so busy that the win has waited for them as long as it may.
    void expectTheWinShowUnhalted()
    {
        // Measured on the real clock, since the time the table may wait for pictures is real as
        // well. When that time has run out the show may start without them, and then nothing can
        // be said about the cache.
        const int64_t decided = Function::nowMillis();
        game.awaitUntil([&] { return game.find("showAnimation"); });
        if (Function::nowMillis() - decided < Kivhall::kLongestPictureWaitMillis) {
            EXPECT_TRUE(cache().getTextureForKey("other/result.png"));
            EXPECT_FALSE(cache().arePreloadsArriving());
        }
    }

    // Takes up the offer and returns with the exchange panel "switch" open. The table must have
    // been started with swapOffer, and "Games_Change3" must hold at least one swap.
    void acceptSwap()
    {
        game.waitFor("switchcard");
        game.advance(1);
        game.click("yes");
        game.waitFor("switch");
    }

    Game game;
    TableDriver player{game};
};

TEST_F(TableOffline, TheDealGivesSixteenTilesEachAndTheDealerOneMore)
{
    player.startOffline({.seed = 3, .swapOffer = true});
    game.waitFor("switchcard");
    game.advance(1);

    // A set drops duplicates, so a size of four further down proves that no two seats share a
    // character.
    std::set<int> roles;
    for (uint8_t seat = 0; seat < kSeatCount; ++seat) {
        const bool deals = seat == table().seats.getDealerSeat();
        EXPECT_THAT(player.tilesIn("hand" + std::to_string(seat)), SizeIs(deals ? 17 : 16)) << int(seat);
        roles.insert(table().seats.info.getRoleIdBySeat(seat));
    }
    // Table positions count from the dealer, whichever seat that is.
    EXPECT_EQ(table().seats.getTablePositionBySeat(table().seats.getDealerSeat()), 0);
    EXPECT_THAT(roles, SizeIs(4));
    // The deal takes 4 x 16 + 1 = 65 of 144 tiles and leaves 79. The sixteen grey ones are not
    // counted as left to draw, so the box shows 79 - 16 = 63.
    EXPECT_THAT(player.wallTiles(), AllOf(SizeIs(79), Contains(Property(&ax::Node::isGrey, true)).Times(16)));
    EXPECT_EQ(game.text("boxinfo/count"), "63");
    EXPECT_EQ(Game::profile().getInt64("Games_Play"), 1);
}

TEST_F(TableOffline, SwitchingTheViewShowsTheSameGameAndHoldsForTheNextTable)
{
    player.startOffline({.seed = 2});
    // Far enough into the hand for the ocean to be well filled, so that a tile lost in the switch
    // would show.
    player.playUntil([&] { return player.tilesIn("ocean").size() > 25; });
    // Everything that both views must show alike: the ocean, the number of tiles in the wall, then
    // the hand and the flowers of each seat. The order is fixed, so two snapshots compare entry by
    // entry.
    const auto everything = [&] {
        std::vector<std::vector<int>> layers{player.tilesIn("ocean"), {static_cast<int>(player.wallTiles().size())}};
        for (const std::string seat : {"0", "1", "2", "3"})
            layers.insert(layers.end(), {player.tilesIn("hand" + seat), player.tilesIn("flowers" + seat)});
        return layers;
    };
    const auto before = everything();
    // The seats at which characters, name tags and flat frames are shown.
    const auto marks = [&] {
        std::vector<std::vector<int>> seats(3);
        for (int seat = 0; seat < kSeatCount; ++seat) {
            for (size_t mark = 0; mark < seats.size(); ++mark) {
                // The names are put together from the kind of mark and the seat, such as "role2".
                // Each kind gets its own list of the seats that show it.
                if (game.find(std::array{"role", "infonametag", "info2dframe"}[mark] + std::to_string(seat)))
                    seats[mark].push_back(seat);
            }
        }
        return seats;
    };
    using Seats = std::vector<int>;
    // In the slanted view the player's own seat 0 has neither a character nor a name tag, and no
    // seat has a frame.
    EXPECT_THAT(marks(), ElementsAre(Seats{1, 2, 3}, Seats{1, 2, 3}, IsEmpty()));

    player.pressMenu("mn_view");
    EXPECT_EQ(everything(), before);
    EXPECT_THAT(marks(), ElementsAre(IsEmpty(), IsEmpty(), Seats{0, 1, 2, 3}));
    player.decide();

    // A new table, started without touching the view again: it must come up flat because the
    // choice was kept.
    player.startOffline();
    player.waitForDecision();
    EXPECT_THAT(marks(), ElementsAre(IsEmpty(), IsEmpty(), Seats{0, 1, 2, 3}));
    EXPECT_TRUE(game.find("flatwall"));
}

// Each view has its own things where the other puts the discard clock: a clock on screen goes where a new one would.
TEST_F(TableOffline, TheDiscardClockMovesWithTheView)
{
    player.startOffline({.seed = kDealerSeed});
    // Plays on to the player's next discard and returns where the clock stands. The pending action
    // comes first, as the clock may appear a little after it.
    const auto clockAtTheNextDiscard = [&] {
        player.playUntil([&] { return table().getPendingAction() == WACTION::Discard; });
        game.waitFor("showtimer");
        return game.find("showtimer")->getPosition();
    };
    const ax::Vec2 slanted = clockAtTheNextDiscard();
    player.pressMenu("mn_view");
    // The same clock, still running for the same discard, just after the switch. The one for the
    // next discard, created in the flat view, gives the place to compare it with.
    const ax::Vec2 movedToFlat = game.find("showtimer")->getPosition();
    game.screenshot("table-clock-moved-to-flat");
    player.decide();
    const ax::Vec2 flat = clockAtTheNextDiscard();
    // If both views had the clock in one place, the comparisons around this one would prove
    // nothing.
    EXPECT_NE(flat, slanted);
    EXPECT_EQ(movedToFlat, flat);
    player.pressMenu("mn_view");
    EXPECT_EQ(game.find("showtimer")->getPosition(), slanted);
}

TEST_F(TableOffline, FinishingTheSwapDuringAnExchangeReleasesThePumpOnce)
{
    // Two in stock: this table uses one, and the end of the test expects one to be left.
    Game::profile().setInt64("Games_Change3", 2);
    player.startOffline({.seed = kDealerSeed, .hand = kFullFlush, .swapOffer = true});
    acceptSwap();
    EXPECT_EQ(game.text("switch/remain"), localized("game_switch", 3));
    // Starts an exchange, and "finish" is then clicked while it is still under way. Both the
    // exchange and the click could release the pump.
    player.pick(player.concealedTiles().back());
    game.advance(1);
    game.screenshot("table-swap");
    game.click("finish");
    // Goes frame by frame, as a count that is wrong for a single frame would slip through a longer
    // advance. A second release would take it out of the range of 0 and 1.
    for (int frame = 0; frame < 300; ++frame) {
        const bool swapping = game.find("switch");
        game.step();
        ASSERT_THAT(table().getBusy(), AnyOf(0, 1));
        // The very frame in which the panel goes: no action may be pending yet and the hand may
        // not be playable, or the player could act before the rules ask.
        if (swapping && !game.find("switch")) {
            EXPECT_EQ(table().getPendingAction(), WACTION::None);
            EXPECT_FALSE(table().seats.getCardBottom().isPlayable());
            EXPECT_TRUE(game.find("optionextend"));
        }
    }
    EXPECT_FALSE(game.find("switch"));

    player.playUntil([&] { return table().getPendingAction() == WACTION::Discard; });
    // A prompt that waits for the player holds the pump, so the count is 1 here and not 0.
    EXPECT_EQ(table().getBusy(), 1);
    EXPECT_EQ(player.concealedTiles(), tilesInTheRules());
    player.playToResult();
    // The hand is won once, either on a discard or by the player's own draw, so the two counters
    // together come to 1.
    EXPECT_EQ(Game::profile().getInt64("Games_HuC") + Game::profile().getInt64("Games_ZhimoC"), 1);
    EXPECT_EQ(Game::profile().getString("Games_Card1").size(), 86u);
    EXPECT_EQ(Game::profile().getInt64("Games_Change3"), 1);
}

TEST_F(TableOffline, AClaimThatASwapHasSpoiltIsNotOffered)
{
    // Two kongs are dealt, of 1m and of 9p. Giving away one 1m spoils the first and leaves the
    // second to be claimed.
    Game::profile().setInt64("Games_Change3", 1);
    player.startOffline({.seed = kDealerSeed, .hand = "1111m 9999p 2468s ESWN", .swapOffer = true});
    acceptSwap();
    player.pick(11);
    // One of the three exchanges has been made. Finishing before that would leave the 1m in the
    // hand.
    game.waitUntil([&] { return game.text("switch/remain") == localized("game_switch", 2); });
    game.click("finish");
    ASSERT_EQ(player.waitForDecision(), WACTION::Claim);
    player.choose(ActionKind::Kong);
    // Only one kong is left, so there is nothing to choose.
    EXPECT_EQ(player.waitForDecision(), WACTION::Discard);
    // Every melded tile is a 9p, so the claim took the kong that was left.
    EXPECT_THAT(rulesHand().meldedTiles(), Each(markedConcealed(29)));
    EXPECT_EQ(player.concealedTiles(), tilesInTheRules());

    // The first table has used up the stock, so it is filled again for the second.
    Game::profile().setInt64("Games_Change3", 1);
    player.startOffline({.seed = kDealerSeed, .hand = "1111m 1479p 2468s ESWN", .swapOffer = true});
    acceptSwap();
    // The 1m spoils the only kong. Three picks use up all the exchanges, so the swap ends without
    // a click on "finish" and the player goes straight to the discard.
    for (const Tile tile : {11, 41, 42})
        player.pick(tile);
    EXPECT_EQ(player.waitForDecision(), WACTION::Discard);
    EXPECT_EQ(player.concealedTiles(), tilesInTheRules());
}

TEST_F(TableOffline, SwapsLeftAtOneTableDoNotFollowThePlayerToTheNext)
{
    Game::profile().setInt64("Games_Change3", 1);
    player.startOffline({.swapOffer = true});
    // The exchange is left open with all its swaps unused, and the player walks out in the middle
    // of it.
    acceptSwap();
    game.press(Journey::Key::KEY_ESCAPE);
    game.waitForDialog();
    game.click("ok");
    game.awaitScene(SceneId::SelectSingle);

    player.startOffline({.seed = kDealerSeed});
    ASSERT_EQ(player.waitForDecision(), WACTION::Discard);
    player.decide();
    // A swap carried over would have exchanged the tile. It lies in the ocean instead, and alone,
    // as the player deals and discards first.
    EXPECT_THAT(player.tilesIn("ocean"), SizeIs(1));
}

TEST_F(TableOffline, AFullFlushGetsItsShowsAndPanelAndReadyDealsTheNextHand)
{
    Game::profile().setInt("GameTai", 100);
    player.startOffline({.seed = kDealerSeed, .hand = kFullFlush});
    player.playUntil([&] {
        return Value(player.offeredActions(), Contains(AnyOf(ActionKind::WinOnDiscard, ActionKind::SelfDraw)));
    });
    player.decide();
    game.waitFor("showAnimation");
    game.waitFor("winstyle");
    game.waitFor("winner");
    game.advance(6);

    const int64_t gain = Game::profile().getInt64("Games_WinPoint");
    EXPECT_GE(gain, 1000);
    // The profile starts with 10000 points, and the gain is added to them once.
    EXPECT_EQ(Game::profile().getInt64("Games_Point"), 10000 + gain);
    EXPECT_THAT(game.texts(game.find("winner")), Contains("+" + formatThousands(gain)));
    EXPECT_THAT(game.texts(game.find("pattern0")), Contains(HasSubstr("Flush")));

    game.click("readybutton");
    game.waitUntilGone("winner");
    game.waitUntil([&] { return table().getPendingAction() == WACTION::Discard; });
    // The dealer has won and therefore deals again, now for the second hand in a row.
    EXPECT_EQ(table().seats.info.getStreak(ownUserId()), 2);
    EXPECT_EQ(player.concealedTiles(), tilesInTheRules());
}

TEST_F(TableOffline, TheShowsOfAWinAreDecodedOnceItIsOfferedAndItsShowWaitsForThem)
{
    player.startOffline({.seed = kDealerSeed, .hand = kFullFlush});
    player.waitForDecision();
    // Neither picture may be there before the offer, or finding them later would not show what
    // loaded them.
    ASSERT_FALSE(isDecoded("result.png"));
    ASSERT_FALSE(isDecoded("result2.png"));

    player.playUntil([&] {
        return Value(player.offeredActions(), Contains(AnyOf(ActionKind::WinOnDiscard, ActionKind::SelfDraw)));
    });
    // Checked before the player decides: the offer alone must have set the loading off.
    EXPECT_TRUE(isDecoded("result.png"));
    player.decide();
    expectTheWinShowUnhalted();
    // The result has come with the win, and its special patterns, which have their show after this one, are on their
    // way.
    EXPECT_TRUE(isDecoded("result2.png"));
}

TEST_F(TableOffline, TheShowOfAWinThatAutoPlayTakesWaitsForItsPictures)
{
    player.startOffline({.seed = kDealerSeed, .hand = kFullFlush});
    player.waitForDecision();
    ASSERT_FALSE(isDecoded("result.png"));
    game.click("autobutton");
    // With auto play no offer waits for the player, so loading can begin no earlier than the win.
    // Waiting ends at whichever comes first, the picture or the show, and the next check fails if
    // it was the show.
    game.waitUntil([&] { return isDecoded("result.png") || game.find("showAnimation"); });
    EXPECT_FALSE(game.find("showAnimation"));
    expectTheWinShowUnhalted();
}

TEST_F(TableOffline, ExitInThePanelsLastSecondLeaves)
{
    player.startOffline({.seed = kDealerSeed, .hand = kFullFlush});
    player.playToResult();
    // The countdown does not exist before the panel, so it is looked up before its text is read.
    game.waitUntil([&] { return game.find("winnnercountdown") && game.text("winnnercountdown") == "1"; });
    game.advance(0.5f);
    game.click("exitbutton");
    // Long enough for the countdown to run out after the click. Its end must not deal a new hand
    // to a player who is leaving.
    game.advance(1.5f);
    EXPECT_FALSE(player.atTable());
    game.awaitScene(SceneId::SelectSingle);
}

TEST_F(TableOffline, WithoutItsSkeletonsAHandStillReachesThePanel)
{
    namespace fs = std::filesystem;
    ax::FileUtils& files = *ax::FileUtils::getInstance();
    const std::string shipped = files.getDefaultResourceRootPath();
    // The files are removed from a copy, so the shipped resources stay whole for the other tests.
    const TempFolder bare;
    fs::copy(shipped, bare.path(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    for (const std::string name : {"diceroll", "result", "result2", "water", "gamehand"})
        EXPECT_TRUE(fs::remove(fs::path(bare.path()) / "other" / (name + ".json")));
    // The root path is shared by the whole process. Until it is set back at the end, only EXPECT
    // checks are used, because a failing ASSERT would return early and leave later tests with the
    // stripped folder.
    files.setDefaultResourceRootPath(bare.path());

    EXPECT_NO_THROW({
        player.startOffline({.seed = kDealerSeed, .hand = kFullFlush});
        player.playToResult();
    });
    EXPECT_TRUE(game.find("winner"));
    // The missing skeleton is reported as a miss and does not stop the hand.
    EXPECT_THAT(game.takeMisses(), Contains(HasSubstr("result2")));
    files.setDefaultResourceRootPath(shipped);
}

TEST_F(TableOffline, APoorPlayerIsHelpedAndOneWhoCannotPayLeaves)
{
    Game::profile().setInt64("Games_Point", 1000);
    // The stake is larger than the 5000 the player is helped up to, so one lost hand takes
    // everything.
    Game::profile().setInt("GameDi", 10000);
    player.startOffline({.seed = 4});
    EXPECT_EQ(Game::profile().getInt64("Games_Point"), 5000);
    game.waitFor("toastmessage");
    EXPECT_EQ(game.text("toastmessage"), localized("game_givepoint", 5000));

    player.playToResult();
    // The loss stops at 0 and does not drive the balance below it.
    ASSERT_EQ(Game::profile().getInt64("Games_Point"), 0);
    player.decide();
    game.awaitScene(SceneId::SelectSingle);
    EXPECT_EQ(game.takeToast(), localized("game_pointnoenought"));
}

TEST_F(TableOffline, TheCountdownStandsStillInTheBackgroundAndThenDiscards)
{
    player.startOffline({.seed = kDealerSeed});
    ASSERT_EQ(player.waitForDecision(), WACTION::Discard);
    // Noted beforehand, as this is the tile that the countdown will discard once it runs out.
    const Tile last = table().seats.getCardBottom().getConcealedTiles().back();
    game.application().applicationDidEnterBackground();
    // Longer than the 31 seconds allowed for the countdown further down, so a clock that ran on in
    // the background would have discarded by now.
    game.advance(40);
    EXPECT_THAT(game.desktop().toasts, SizeIs(1));
    EXPECT_THAT(player.tilesIn("ocean"), IsEmpty());

    game.application().applicationWillEnterForeground();
    game.waitUntil([&] { return table().getPendingAction() == WACTION::None; }, 31);
    EXPECT_THAT(player.tilesIn("ocean"), ElementsAre(last));
}

TEST_F(TableOffline, ThePlayerTalksAtTheTableAndTheHandGoesOn)
{
    player.startOffline({.seed = kDealerSeed});
    ASSERT_EQ(player.waitForDecision(), WACTION::Discard);
    game.click("talk");
    game.advance(0.3f);
    game.click("input");
    game.type("Good luck");
    game.click("send");
    game.waitFor("speech");
    EXPECT_EQ(game.text("speech"), "Good luck");
    game.advance(0.5f);
    game.screenshot("offline-chat");

    // The rules pass over the line: the turn is still the player's, and the hand plays on.
    EXPECT_EQ(table().getPendingAction(), WACTION::Discard);
    // The hand goes on for several turns, to show that the line has left neither the pump nor the
    // rules stuck.
    player.playUntil([&] { return player.tilesIn("ocean").size() > 8; });
    EXPECT_EQ(player.concealedTiles(), tilesInTheRules());
}

TEST_F(TableOffline, TheMenuSwitchesSoundAndTheOptionsStoreTheSpeed)
{
    player.startOffline({.speed = 3});
    // Speed 3 stands for a factor of 1.5 on the length of each step, the same value that the
    // options store at the end.
    EXPECT_EQ(TableValues::stepTimeFactor, 1.5f);
    player.waitForDecision();
    player.pressMenu("mn_sound2");
    player.pressMenu("mn_music2");
    // The default is true, so an entry that was never written fails the check as well.
    EXPECT_FALSE(Game::profile().getBool("Sound", true) || Game::profile().getBool("Music", true));
    // Drops what was heard before the switch, so that only sounds of the following turn count.
    game.takeSounds();
    player.decide();
    player.waitForDecision();
    EXPECT_THAT(game.takeSounds(), IsEmpty());

    player.pressMenu("mn_option");
    game.waitForDialog();
    game.press(Journey::Key::KEY_ENTER);
    EXPECT_EQ(Game::profile().getFloat("GameSpeed"), 1.5f);
}

} // namespace

TEST_F(TableOffline, ATileOrAClaimButtonHeldWhileTheWindowLosesTheFocusIsNotPlayed)
{
    player.startOffline({.seed = kDealerSeed});
    ASSERT_EQ(player.waitForDecision(), WACTION::Discard);
    const std::vector<Tile> hand = player.concealedTiles();
    // A swipe up from a tile would discard it when it is let go.
    const ax::Vector<ax::Node*>& sprites = game.find("hand0")->getChildren();
    // A tile's sprite carries the tile as its tag.
    const auto last = std::ranges::find(sprites, hand.back(), &ax::Node::getTag);
    ASSERT_NE(last, sprites.end());
    const ax::Vec2 tile = Journey::centerOf(*last);
    game.touchDown(tile);
    // Moves up by 80 in four steps, as a real swipe would, and never lets go before the focus is
    // lost.
    for (int step = 1; step <= 4; ++step)
        game.moveMouse(tile + ax::Vec2(0, 20.f * float(step)));
    game.loseFocus();
    game.advance(0.5f);
    game.regainFocus();
    EXPECT_EQ(table().getPendingAction(), WACTION::Discard);
    EXPECT_EQ(player.concealedTiles(), hand);
    EXPECT_THAT(player.tilesIn("ocean"), IsEmpty());

    // More than one choice means that something besides Pass is offered.
    player.playUntil([&] { return player.offeredActions().size() > 1; });
    const std::vector<ActionKind> offered = player.offeredActions();
    const auto claim = std::ranges::find_if(offered, [](ActionKind kind) { return kind != ActionKind::Pass; });
    ASSERT_NE(claim, offered.end());
    game.advance(1);
    // The buttons are tagged with their ActionKind. This one is pressed but not released, so the
    // loss of focus has to cancel the press.
    game.touchDown(table().getChildByName("selection")->getChildByTag(static_cast<int>(*claim)));
    game.loseFocus();
    game.advance(0.5f);
    game.regainFocus();
    EXPECT_EQ(table().getPendingAction(), WACTION::Claim);
    EXPECT_EQ(player.offeredActions(), offered);
}
