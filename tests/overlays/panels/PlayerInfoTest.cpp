/*
 * Drives a PlayerInfo through its public calls on a simulated table and checks the outcome by
 * looking up named nodes, reading their text and collecting posted events. Most tests start from
 * Seated, which puts four players in seats 0 to 3, and then change the records. The setters alter
 * the records, and refresh is called before tests look at seat panels that depend on them. Time
 * moves by explicit advances, so slides, blinks and rotating texts are checked at chosen moments.
 * OnlineState, SessionSettings and TableValues are shared settings that several tests change
 * directly.
 */
#include "app/App.h"
#include "app/RewardTimers.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/SessionSettings.h"
#include "member/RewardText.h"
#include "overlays/PlayerRole.h"
#include "overlays/Wallpaper.h"
#include "overlays/panels/Seated.h"
#include "table/TableValues.h"

#include <gtest/gtest.h>

namespace {

using Events = std::vector<PostedEvent>;

// The seat on screen is the table position counted from the own player's, modulo four. With the
// own player at 2, the opposite player at 3 gets (3 - 2) = 1, the computer at 0 gets (0 - 2 + 4) =
// 2 and the right player at 1 gets (1 - 2 + 4) = 3.
TEST(SeatRecords, TheOwnPlayerSitsAtTheBottomAndTheOthersFollowInTableOrder)
{
    Seated table;
    PlayerInfo& info = table.info;
    info.setPosition(kOwn, 2, 0);
    info.setPosition(kRight, 1, 3);
    info.setPosition(kOpposite, 3, 0);
    info.setPosition(kComputer, 0, 0);
    info.arrangeSeats();

    EXPECT_EQ(info.getUserIdBySeat(0), kOwn);
    EXPECT_EQ(info.getUserIdBySeat(1), kOpposite);
    EXPECT_EQ(info.getUserIdBySeat(2), kComputer);
    EXPECT_EQ(info.getSeat(kRight), 3);
    // Points belong to the player and not to the seat: Seated gave this player 12500 * 2 in seat
    // 1, and the move to seat 3 leaves the amount alone.
    EXPECT_EQ(info.getPoints(kRight), 25000u);
    EXPECT_EQ(info.getStreakSeat(), 3);

    // Giving one player a streak takes it from the previous holder, so at most one record has a
    // streak above zero.
    info.setPosition(kOwn, 2, 1);
    EXPECT_EQ(info.getStreak(kRight), 0) << "there is one dealer";
}

TEST(SeatRecords, AStrangerFindsNoSeatAtAFullTableButMayReplaceAPlayer)
{
    constexpr uint16_t kStranger = 77;
    Seated table;
    PlayerInfo& info = table.info;
    info.setMaster(kRight);

    EXPECT_FALSE(info.setPlayer(kStranger, 5, 1));
    // Naming a player who has no record must not take a seat from anyone; the lookups below still
    // answer kNone and -1.
    info.setNameAndPoints(kStranger, "Stranger", 9);
    EXPECT_EQ(info.getSeat(kStranger), PlayerInfo::kNone);
    EXPECT_EQ(info.getRoleId(kStranger), -1);
    // User 78 is not at the table, so there is no record to hand over and the call reports false.
    EXPECT_FALSE(info.replaceUser(78, kStranger, 5));

    // The newcomer inherits the replaced player's seat 1 and the master mark, while the upload id
    // becomes the one passed in, here 5.
    EXPECT_TRUE(info.replaceUser(kRight, kStranger, 5));
    EXPECT_EQ(info.getUserIdByUploadRoleId(5), kStranger);
    EXPECT_EQ(info.getSeat(kStranger), 1);
    EXPECT_TRUE(info.isMaster(kStranger));
}

TEST(SeatRecords, WhatIsSetAheadOfAPlayerWaitsForThemAndBankruptciesOutlastAClearing)
{
    Seated table;
    PlayerInfo& info = table.info;
    info.setBankruptCount(kRight, 2);
    info.clearSeats();
    info.setPlayer(kOwn, 0, 0);
    // Name and points arrive before the computer has a seat. With free records after clearSeats
    // they are kept until setPlayer seats that user, unlike at a full table.
    info.setNameAndPoints(kComputer, "", 700);
    info.setPlayer(kComputer, 0, 1);
    info.refresh();

    // An empty nickname is replaced by a dash, so the name is never blank here.
    EXPECT_EQ(info.getNickname(kComputer), "-");
    EXPECT_EQ(info.getPoints(kComputer), 700u);
    // The count was set for the right player in seat 1, and it now shows for the computer in the
    // same seat: it goes with the seat and survives clearSeats.
    EXPECT_EQ(textOf(table, "bankrupt1/count"), "2");
}

TEST(SeatPanels, TheDealersTagsFollowTheStreakInEveryView)
{
    Seated table;
    PlayerInfo& info = table.info;
    info.showPlayerInfo(true, false, false);
    info.setMaster(kOpposite);
    // The number shown is the streak less one: 3 gives "2" and 5 gives "4". A streak of 1 has a
    // dealer's tag but no number, and 0 has neither. Ending with 0 also checks that tags from the
    // earlier cases are removed.
    const struct
    {
        uint8_t streak;
        const char* number;
    } cases[] = {{1, "(none)"}, {3, "2"}, {5, "4"}, {0, "(none)"}};
    for (const auto& [streak, number] : cases) {
        SCOPED_TRACE(int{streak});
        info.setPosition(kOpposite, 2, streak);
        info.refresh();
        EXPECT_EQ(textOf(table, "infopanel/zhuangcount2/number"), number);
        EXPECT_EQ(textOf(table, "infozhuang2/zhuangnumber/number"), number);
        EXPECT_EQ(table.find("infozhuang2/zhuang") != nullptr, streak > 0);
        // The master mark does not depend on the streak, so it has to be there even in the case
        // with streak 0.
        EXPECT_TRUE(table.find("infozhuang2/master"));
        EXPECT_FALSE(table.find("info2dframe2"));

        info.showInfoPanel(false);
        EXPECT_EQ(textOf(table, "info2dframe2/zhuangcount/number"), number);
        for (const char* hidden : {"infozhuang2", "infonametag2", "infohome2", "infobutton", "infopanel"})
            EXPECT_FALSE(table.find(hidden)) << hidden;
        // Goes back to the first view, because the next case starts by reading nodes that exist
        // only there.
        info.showInfoPanel(true);
    }
}

// The right player stands for the humans and the computer for the rest; both get the same signal,
// near-IP mark and bankruptcy count, so a difference on screen comes from the kind of player or
// the mode.
TEST(SeatPanels, NetworkMarksAreForHumansOnlineAndBankruptciesForOffline)
{
    for (bool offline : {true, false}) {
        Seated table;
        OnlineState::offlineMode = offline;
        for (uint16_t user : {kRight, kComputer}) {
            table.info.setSignalAndNearIp(user, 1, true);
            table.info.setBankruptCount(user, 1);
        }
        table.info.setLevel(kRight, 30);
        table.info.refresh();
        table.info.showPlayerInfo(true, false, false);

        // The comparison covers both modes at once: the node must be missing exactly when the
        // table is offline.
        for (const char* mark : {"infopanel/signal1", "infopanel/nearip1", "infonametag1/signal"})
            EXPECT_EQ(table.find(mark) == nullptr, offline) << mark;
        for (const char* mark : {"infopanel/signal3", "infopanel/nearip3", "infopanel/level3"})
            EXPECT_FALSE(table.find(mark)) << mark;
        EXPECT_EQ(table.find("bankrupt3") != nullptr, offline);
        EXPECT_EQ(table.find("infopanel/level1")->getTag(), 21);
    }
}

// After clearSeats three records hold no player. If one of them were drawn as seat 0, it would
// overwrite the own player's name and points.
TEST(SeatPanels, AnEmptyRecordIsNotDrawnOverTheOwnPlayer)
{
    Seated table;
    table.info.clearSeats();
    table.info.setPlayer(kOwn, 0, 0);
    table.info.setNameAndPoints(kOwn, "Alone", 4321);
    table.info.refresh();
    table.info.showPlayerInfo(true, false, false);

    EXPECT_EQ(textOf(table, "infopanel/nickname0"), "Alone");
    EXPECT_EQ(textOf(table, "infopanel/point0"), "4,321");
}

TEST(SeatPanels, AnUploadedPictureStaysUntilOneOfItsIdsChanges)
{
    Seated table;
    table.info.showPlayerInfo(true, false, false);
    // Compares serials rather than addresses, since a new node may be given the memory of a freed
    // one and would then look unchanged.
    const auto shownPicture = [&] {
        table.info.refresh();
        return table.find("infopanel/Icon1")->getSerial();
    };
    const uint32_t icon = shownPicture();
    table.info.setRoleId(kRight, App::kUploadedRoleId);
    const uint32_t uploaded = shownPicture();

    EXPECT_NE(uploaded, icon);
    EXPECT_EQ(shownPicture(), uploaded);
    // Seat and role stay the same and only the upload id changes, from 1020 as set by Seated to
    // 555. That alone has to replace the picture.
    table.info.setPlayer(kRight, 555, 1);
    EXPECT_NE(shownPicture(), uploaded);
}

TEST(InfoButton, SlidesThePanelInAndOut)
{
    Seated table;
    table.info.showPlayerInfo(true, true, true);
    table.advance(2.4f);
    EXPECT_NEAR(table.find("infopanel")->getTop(), 720, 0.1);
    // Nobody has pressed the button yet, so the panel opened by showPlayerInfo has to leave by
    // itself.
    table.waitUntilGone("infopanel", 1);

    table.advance(0.1f);
    table.click("infobutton");
    table.advance(10);
    EXPECT_TRUE(table.find("infopanel")) << "opened by hand, it stays";
    EXPECT_NEAR(table.find("infobutton")->getY(), 520, 0.1);
    table.click("infobutton");
    table.waitUntilGone("infopanel", 1);
}

TEST(InfoButton, ShowsTheRoundTheStakesAndTheBonusInTurn)
{
    Seated table;
    // Joins the texts of all three labels that are not fully transparent. Two labels visible at
    // once would give a joined string and fail the comparison, so each check also proves that the
    // others are hidden.
    const auto shownText = [&] {
        std::string shown;
        for (const char* name : {"infobutton/homewind", "infobutton/ditai", "infobutton/other"})
            shown += table.find(name)->getOpacity() > 0 ? textOf(table, name) : "";
        return shown;
    };
    table.info.showHomeWind(23);
    // The tens digit is the round's wind and the units digit the dealer's, each from 1 to 4; 23
    // reads as South round, West deals. These codes each have a digit outside that range, and the
    // last valid code must remain.
    for (uint8_t invalid : {10, 15, 45, 50})
        table.info.showHomeWind(invalid);
    EXPECT_EQ(table.info.getHomeWindCode(), 23);

    table.advance(5.5f);
    EXPECT_EQ(shownText(), "South round, West deals");
    // The stakes are changed while the round is still showing, so the new text has to be in place
    // when its turn comes two seconds later.
    SessionSettings::di = 500;
    table.info.updateStakeText();
    table.advance(2);
    EXPECT_EQ(shownText(), "500/50");
    table.advance(3);
    EXPECT_EQ(shownText(), "Bonus (x5):0 left");
}

TEST(RewardText, GivesTheLargestUnitAndTheUsesLeft)
{
    BareTable table(Language::kEnglish);
    ProfileSqlite::getInstance()->setInt64("Games_Change3", 2);
    // Only the largest whole unit is named and the rest is dropped: 90000 seconds are one day and
    // an hour, giving "1d", 3700 give "1h" and 100 give "1m". With no time left, only the uses
    // remain.
    const std::pair<int, const char*> cases[] = {
        {0, "2 left"}, {90000, "1d+2 left"}, {3700, "1h+2 left"}, {100, "1m+2 left"}};
    for (const auto& [seconds, text] : cases) {
        change3Timer.restart(seconds);
        EXPECT_EQ(getRewardRemainText(TimedReward::Change3), text);
    }
    // A different reward must not pick up the timer or the two uses set for Change3.
    EXPECT_EQ(getRewardRemainText(TimedReward::NoAds), "0 left");
}

TEST(OwnPanel, TheAutoButtonPostsOnceAndTheStateBlinksUntilItIsOff)
{
    Seated table;
    // The position is taken once, so that the second click lands on the same spot whatever the
    // first one did to the button.
    const ax::Vec2 button = Journey::centerOf(table.find("autobutton"));
    table.click(button);
    table.click(button);
    EXPECT_EQ(table.takeEvents(), Events{{TableEvent::AutoPlayOn}});

    table.info.setAutoPlay(true);
    table.advance(0.4f);
    EXPECT_LT(table.find("automanual")->getOpacity(), 128);
    table.info.setAutoPlay(false);
    table.advance(0.4f);
    // Switching off in the middle of a blink must restore full opacity, or the text would stay
    // faint.
    EXPECT_EQ(table.find("automanual")->getOpacity(), 255);
    EXPECT_EQ(textOf(table, "automanual"), "Manual");
    EXPECT_TRUE(table.find("autobutton"));
}

// The state is set before anyone is seated, when the own panel does not exist yet. It has to be
// remembered and applied when refresh builds the panel.
TEST(OwnPanel, ShowsAutoPlayFromItsFirstBuild)
{
    BareTable table(Language::kEnglish);
    PlayerInfo info(table.node());
    info.setAutoPlay(true);
    EXPECT_FALSE(table.find("panelself"));
    info.setPlayer(kOwn, 0, 0);
    info.refresh();

    EXPECT_EQ(textOf(table, "automanual"), "Auto");
    EXPECT_FALSE(table.find("autobutton"));
}

TEST(OwnPanel, TheStatusIconsLineUpFromTheRight)
{
    Seated table;
    EXPECT_EQ(table.find("panelself/time")->getX(), 1210);
    // A level above 100 is shown as 100. The battery takes the place at the right, which moves the
    // clock from 1210 to 1134.
    table.info.setBattery(7, 130);
    EXPECT_EQ(textOf(table, "battery/level"), "100");
    EXPECT_EQ(table.find("panelself/time")->getX(), 1134);

    OnlineState::offlineMode = false;
    table.info.setSignal(kOwn, 2);
    EXPECT_EQ(table.find("battery")->getX(), 1158);
    table.info.setBattery(6, 50);
    // The result is an empty string and not "(none)", so the label still exists and only its text
    // is cleared.
    EXPECT_EQ(textOf(table, "battery/level"), "");
}

TEST(TableMenu, EachButtonPostsItsEventAndClosesTheMenu)
{
    Seated table;
    TableValues::debugMode = true;
    App::musicOn = App::soundOn = true;
    const std::pair<const char*, TableEvent> buttons[] = {
        {"mn_music2", TableEvent::ToggleMusic}, {"mn_sound2", TableEvent::ToggleSound},
        {"mn_option", TableEvent::Options},     {"mn_view", TableEvent::ToggleView},
        {"preset", TableEvent::TileKeyboard},   {"mn_exit", TableEvent::Exit}};
    for (const auto& [name, event] : buttons) {
        table.click("panelself/option");
        // Gives the bar time to slide in before a button in it is clicked.
        table.advance(0.6f);
        table.click(name);
        table.waitUntilGone("gamemenu", 1);
        EXPECT_EQ(table.takeEvents(), Events{{event}}) << name;
    }

    // The clock lies under the area that opens the menu.
    table.click(table.centerOf(table.find("panelself/time")));
    table.waitFor("gamemenu", 1);
    table.click(ax::Vec2(640, 500));
    // A click on the open table followed at once by a toggle must still end with the menu gone,
    // and neither may post an event.
    table.info.toggleMenu();
    table.waitUntilGone("gamemenu", 1);
    EXPECT_EQ(table.takeEvents(), Events{});

    // The bar's buttons can still be pressed while it slides away after Back.
    table.click("panelself/option");
    table.advance(0.6f);
    // The reference keeps the button alive for the click below, even if the menu lets go of its
    // nodes first.
    const ax::RefPtr<ax::Node> exit = table.find("mn_exit");
    table.click("gamemenu/back");
    table.click(exit.get());
    table.waitUntilGone("gamemenu", 1);
    EXPECT_EQ(table.takeEvents(), Events{});
}

TEST(SeatPanels, AreDrawnInBothViewsAndEveryLanguage)
{
    // The language number also varies the scene: it selects the dealer's seat, the cloth and the
    // wind code, so the three runs cover more than translations. English runs online and the
    // others offline, which brings both sets of marks into the pictures.
    for (uint8_t language : {Language::kTraditionalChinese, Language::kSimplifiedChinese, Language::kEnglish}) {
        const std::string prefix = "seats" + std::to_string(language);
        Seated table(language);
        PlayerInfo& info = table.info;
        OnlineState::offlineMode = language != Language::kEnglish;
        OnlineState::serverName = "Lakeside";
        SessionSettings::tableKind = 2;
        SessionSettings::tableNumber = 18;
        TableValues::tableColor = 1 + language;
        Wallpaper wallpaper(table.node());
        wallpaper.showBackground(false);
        wallpaper.showTableCloth(false);
        std::vector<PlayerRole> roles(3, PlayerRole(table.node()));
        for (uint8_t seat = 1; seat < kSeatCount; ++seat)
            roles[seat - 1].setRole(info.getRoleIdBySeat(seat), seat, 0);
        info.setPosition(info.getUserIdBySeat(language), language, 3);
        info.setMaster(kOpposite);
        info.setBankruptCount(kComputer, 2);
        for (uint8_t seat = 0; seat < 3; ++seat)
            info.setSignalAndNearIp(info.getUserIdBySeat(seat), 2 - seat, seat > 0);
        info.setBattery(1, 72);
        info.refresh();
        info.showHomeWind(11 + language);
        table.advance(0.5f);
        table.screenshot(prefix + "-perspective");

        info.showPlayerInfo(true, true, false);
        info.toggleMenu();
        table.advance(1);
        table.screenshot(prefix + "-panel-and-menu");

        info.toggleMenu();
        // The seat information, the scenery and the characters each have their own switch, so all
        // three must be changed for a consistent flat picture.
        info.showInfoPanel(false);
        wallpaper.setViewMode(false);
        for (PlayerRole& role : roles)
            role.setVisible(false);
        table.advance(1);
        table.screenshot(prefix + "-flat");
    }
}

} // namespace
