/*
 * Checks the bar that offers claims, the choice of tiles and the swap offer, by clicking named
 * nodes and comparing the events posted. The helpers in Bar open an offer and let game time pass
 * before a test goes on, and that time already counts against the countdown. Most expectations
 * compare the complete list of events, so a second report fails a test as surely as none. Reward
 * timer, profile and TableValues are shared state that the swap tests set for themselves.
 */
#include "table/Selection.h"

#include "app/RewardTimers.h"
#include "foundation/ProfileSqlite.h"
#include "platform/engine/text/Label.h"
#include "support/table/BareTable.h"
#include "table/TableValues.h"
#include "widgets/CCharFont.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Bar : BareTable
{
    using BareTable::BareTable;

    void offer(uint8_t actions, uint8_t seconds = 10)
    {
        selection.showActionButton({actions}, seconds);
        // These 1.4 s belong to the offer's time: one of 9 seconds already shows 8 when this
        // returns.
        advance(1.4f);
    }
    void offerTiles(bool chows, std::vector<Tile> tiles, Tile claimed = 0)
    {
        selection.showSelection(chows, tiles, 15, claimed);
        advance(1.4f);
    }
    void offerSwap()
    {
        // Uses and reward time are read at the moment of the offer, so a test must set both
        // beforehand.
        selection.askSwitchCard(ProfileSqlite::getInstance()->getInt("Games_Change3"), change3Timer.remaining());
        advance(0.7f);
    }
    std::string seconds() const { return find<CCharFont>("selection/timer")->getString(); }
    std::string text(std::string_view name) const { return find<ax::Label>(name)->getString(); }

    // Stands before the selection because its callback counts here.
    int warnings = 0;
    Selection selection{node(), [this] { ++warnings; }};
};

PostedEvent action(int kind)
{
    return {TableEvent::ActionChosen, kind};
}

// The top byte is the number of the choice and the lower three are tiles; 0 means that none was
// chosen.
PostedEvent tiles(int packed)
{
    return {TableEvent::ClaimTilesChosen, packed};
}

} // namespace

TEST(ClaimBar, EachButtonReportsItsActionAndTheBarThenLeaves)
{
    Bar game;
    const std::pair<std::string_view, int> buttons[] = {{"chow", 1}, {"pong", 2},      {"kong", 4}, {"ready", 8},
                                                        {"win", 16}, {"selfdraw", 32}, {"pass", 0}};
    for (const auto& [name, kind] : buttons) {
        // Pong is offered along with each action, so the row for pass, whose kind is 0, still
        // opens a bar.
        game.offer(static_cast<uint8_t>(kind | 2));
        game.click(name);
        game.selection.close();
        // Longer than the 10 seconds of the offer, so a countdown that outlived the click would
        // show up as a second event.
        game.advance(12);
        EXPECT_THAT(game.takeEvents(), ElementsAre(action(kind))) << name;
        EXPECT_EQ(game.node()->getChildrenCount(), 0u) << name;
    }
}

TEST(ClaimBar, MakesRoomForAWinAndIgnoresUnknownActions)
{
    Bar game;
    // Bit 64 belongs to no button; pong and pass take the places they have without a win.
    game.offer(2 | 64);
    EXPECT_EQ(game.find("pong")->getPosition(), ax::Vec2(590, 62));
    EXPECT_EQ(game.find("pass")->getPosition(), ax::Vec2(730, 62));
    // The new offer replaces the old one: pong is gone, and pass moves from 730 to 760 beside the
    // win button.
    game.offer(16);
    EXPECT_EQ(game.find("pong"), nullptr);
    EXPECT_EQ(game.find("win")->getPosition(), ax::Vec2(605, 79));
    EXPECT_EQ(game.find("pass")->getPosition(), ax::Vec2(760, 62));
}

TEST(ClaimBar, PassesOnceWhenTimeIsUpButNotWhilePaused)
{
    Bar game;
    game.offer(2, 9);
    EXPECT_EQ(game.seconds(), "8");
    game.selection.pauseTimer(true);
    game.advance(30);
    game.selection.pauseTimer(false);
    // Without the 30 paused seconds, 1.4 + 7.3 makes 8.7 of 9, so the bar shows 1 and has not
    // passed yet.
    game.advance(7.3f);
    EXPECT_EQ(game.seconds(), "1");
    EXPECT_THAT(game.takeEvents(), IsEmpty());
    game.advance(5);
    EXPECT_THAT(game.takeEvents(), ElementsAre(action(0)));
    EXPECT_EQ(game.warnings, 6);
}

TEST(ClaimBar, OneSecondNeverExpiresAndNoneStartsAt255)
{
    Bar game;
    // The single second is over before offer returns, yet the bar stays at 0 and reports nothing
    // for 20 more.
    game.offer(2, 1);
    game.advance(20);
    EXPECT_EQ(game.seconds(), "0");
    game.offer(2, 0);
    EXPECT_EQ(game.seconds(), "255");
    EXPECT_THAT(game.takeEvents(), IsEmpty());
}

TEST(ClaimBar, ReportsTheChosenTilesAndDropsChoicesThatDoNotFit)
{
    Bar game;
    // Three tiles to a choice. The fourth, 11 12 13, lacks the claimed 24, and no choice4 appears.
    game.offerTiles(true, {22, 24, 23, 23, 24, 25, 25, 24, 26, 11, 12, 13}, 24);
    EXPECT_EQ(game.find("choice4"), nullptr);
    game.click("choice2");
    // One tile to a choice here, and of the eleven only the first four are offered.
    game.offerTiles(false, std::vector<Tile>{11, 25, 41, 53, 12, 13, 14, 15, 16, 17, 18});
    EXPECT_EQ(game.find("choice5"), nullptr);
    game.click("choice4");
    game.offerTiles(false, {11, 25});
    game.advance(20);
    // The second chow, 23 24 25, is 0x17 0x18 0x19 under choice 1 + 1 = 2 only in name: the
    // event's top byte is 01. The fourth kong, 53, gives 0x35 under 04. The last offer runs out
    // after its 15 seconds and gives 0.
    EXPECT_THAT(game.takeEvents(), ElementsAre(tiles(0x01171819), tiles(0x04350000), tiles(0)));
}

TEST(ClaimBar, ADoubleClickOnChowDoesNotAlsoChooseTheTiles)
{
    Bar game;
    game.offer(1);
    const ax::Vec2 chow = game.centerOf(game.find("chow"));
    game.click(chow);
    // Opened straight after the first click and without advancing, so the second click lands at
    // the same spot while the tile choice has only just appeared.
    game.selection.showSelection(true, std::vector<Tile>{22, 24, 23, 23, 24, 25}, 10, 24);
    game.clickAgain(chow);
    EXPECT_THAT(game.takeEvents(), ElementsAre(action(1)));
}

TEST(SwapOffer, AcceptingSpendsAUseUnlessTheTimedRewardRuns)
{
    Bar game(Language::kEnglish);
    ProfileSqlite& profile = *ProfileSqlite::getInstance();
    const struct
    {
        int uses, rewardSeconds, usesAfter;
        std::string message;
    } cases[] = {{2, 0, 1, "Swaps: 2 left"}, {2, 7500, 2, "Swaps: 2h+2 left"}, {0, 0, 0, "on the house"}};
    for (const auto& row : cases) {
        profile.setInt64("Games_Change3", row.uses);
        change3Timer.restart(row.rewardSeconds);
        TableValues::change3SwapsLeft = 0;
        game.offerSwap();
        EXPECT_THAT(game.text("message"), testing::HasSubstr(row.message));
        game.click("yes");
        // The second click must not post another event or spend another use.
        game.click("yes");
        game.advance(6);
        EXPECT_THAT(game.takeEvents(), ElementsAre(PostedEvent{TableEvent::SwapMode, 1}));
        EXPECT_EQ(profile.getInt("Games_Change3"), row.usesAfter);
        EXPECT_EQ(TableValues::change3SwapsLeft.toInt(), 3);
    }
}

TEST(SwapOffer, IsDeclinedByItsButtonOrAfterFiveSecondsButNotByTheCheckBox)
{
    Bar game(Language::kEnglish);
    const PostedEvent declined{TableEvent::SwapMode, 0};
    game.offerSwap();
    game.click("no");
    game.advance(6);
    EXPECT_THAT(game.takeEvents(), ElementsAre(declined));

    game.offerSwap();
    game.click("skip");
    EXPECT_TRUE(TableValues::change3SkipOffer);
    // With the 0.7 s in offerSwap about 4.5 of the 5 seconds are gone, so the text says 1 s; two
    // more seconds bring the refusal.
    game.advance(3.8f);
    EXPECT_EQ(game.text("Countdown"), "Closes in 1 s");
    EXPECT_THAT(game.takeEvents(), IsEmpty());
    game.advance(2);
    EXPECT_THAT(game.takeEvents(), ElementsAre(declined));
    EXPECT_EQ(game.node()->getChildrenCount(), 0u);
}

TEST(ClaimBar, HasAllItsPicturesAndTextsInEveryLanguage)
{
    for (const uint8_t language : {Language::kTraditionalChinese, Language::kSimplifiedChinese, Language::kEnglish}) {
        // A new table for each language, whose constructor also stops the reward timer, so the
        // first swap picture is without reward time.
        Bar game(language);
        const std::string suffix = "-" + std::to_string(language);
        game.offer(1 | 2 | 4 | 16, 16);
        game.screenshot("claim-bar" + suffix);
        game.offerTiles(true, {22, 24, 23, 23, 24, 25, 25, 24, 26}, 24);
        game.screenshot("claim-chows" + suffix);
        game.offerTiles(false, {11, 25, 41, 53});
        game.screenshot("claim-kongs" + suffix);
        game.offer(8 | 32);
        game.screenshot("claim-self-draw" + suffix);
        game.selection.close();
        game.advance(2);
        game.offerSwap();
        game.screenshot("swap-gift" + suffix);
        // Reward time is now running, so the second swap picture shows the other wording.
        change3Timer.restart(4000);
        game.offerSwap();
        game.screenshot("swap-offer" + suffix);
        EXPECT_THAT(game.takeMisses(), IsEmpty());
    }
}
