// Creating and joining tables from the lobby, and playing at them against the stand-in's rules.

#include "dialogs/DialogInput.h"
#include "dialogs/DialogOpenSession.h"
#include "dialogs/DialogPassword.h"
#include "foundation/MemberState.h"
#include "foundation/OnlineState.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/SessionSettings.h"
#include "foundation/core/Function.h"
#include "net/WSNetwork.h"
#include "rules/GameMsgOnline.h"
#include "rules/MsgFields.h"
#include "scenes/online/LobbyVisit.h"
#include "scenes/online/SecondMember.h"
#include "support/play/TableDriver.h"
#include "widgets/CButton.h"

#include <fmt/format.h>

using namespace testing;

namespace {

std::string fields(std::initializer_list<std::string_view> parts)
{
    return fmt::format("{}", fmt::join(parts, "\x01"));
}

class Joining : public LobbyVisit
{
protected:
    bool isEnabled(std::string_view button) { return game.find<CButton>(button)->isEnabled(); }

    /// Quick join finds no table, so it opens the form; the hand is under way once the player has something to do.
    void sitAtNewTable()
    {
        enterLobby();
        game.click("join");
        game.waitForDialog<DialogOpenSession>();
        game.click("ok");
        game.awaitScene(SceneId::GameOnline);
        player.realTime = true;
        // Returns only when the player has a move to make, so callers start from a dealt hand
        // rather than from a scene that has merely opened.
        player.waitForDecision();
    }

    /// Where a table whose server has gone leads: the notice, and then a log-in panel that takes the next log-in.
    void expectLogInAfterLostServer()
    {
        // The order matters: the notice has to be confirmed and gone before the log-in panel is
        // awaited, and the network pointer is checked last, once the game has settled there.
        game.awaitScene(SceneId::Welcome);
        game.waitForDialog();
        EXPECT_EQ(game.text("text"), localized("error_networkfailed"));
        game.click("ok");
        game.waitUntilNoDialog();
        game.waitFor("panel/loginacc");
        EXPECT_EQ(OnlineState::currentNetwork, nullptr);
    }

    /// Picks that row of the table form's stake list and confirms it.
    void chooseStakes(std::string_view row)
    {
        game.click("stakes");
        game.advance(0.5f);
        game.click(row);
        game.advance(0.5f);
        game.click("ok");
    }

    // Bound to the base class's game, which is constructed before this member and destroyed after
    // it.
    TableDriver player{game};
};

TEST_F(Joining, AnEmptySlotOpensATableThatIsPlayedAndLeftForTheLobby)
{
    enterLobby();
    // Remembered before the table opens, so that the check back in the lobby can tell a kept
    // connection from a new one.
    WSNetwork* connection = OnlineState::currentNetwork;
    touchTable(7);
    game.waitForDialog<DialogOpenSession>();
    game.screenshot("create-table");
    game.click("ok");
    // The 7 is the slot that was touched. The two empty parts at the end are the password and the
    // note, which nobody filled in.
    EXPECT_EQ(awaitHeard(MsgCode::CreateSession), fields({"6a9", "7", "64", "32", "1", "1", "", ""}));

    game.awaitScene(SceneId::GameOnline);
    EXPECT_EQ(SessionSettings::tableNumber.toUInt(), 7u);
    EXPECT_TRUE(SessionSettings::ownIsMaster);
    player.realTime = true;
    player.playToResult();
    game.screenshot("online-result");
    EXPECT_THAT(heard(MsgCode::Start), SizeIs(1));
    // Looks the member up again on each call, so the wait below compares the client's points with
    // what the server holds at that moment, not with a value from before the result was booked.
    const auto storedPoints = [this] { return game.standIn().members.find(standin::Members::kDemoId)->points; };
    game.awaitUntil([&] { return MemberState::points.toInt64() == storedPoints(); });
    game.click("exitbutton");
    game.waitForDialog();
    game.click("ok");

    game.awaitScene(SceneId::Lobby);
    EXPECT_EQ(OnlineState::currentNetwork, connection);
    EXPECT_TRUE(connection->isOpen());
    // The first EnterLobby came from enterLobby at the start, so the second proves that the game
    // announced itself again on its return.
    game.awaitUntil([this] { return heard(MsgCode::EnterLobby).size() == 2; });
    game.awaitUntil([this] { return isEnabled("join"); });
}

TEST_F(Joining, TheOpenListOfStakesTakesTheKeysThatWouldCreateTheTable)
{
    enterLobby();
    game.click("create");
    auto* form = game.waitForDialog<DialogOpenSession>();
    const std::string stakes = game.text("basefactor");
    game.click("stakes");
    game.advance(0.5f);
    // Selects a row without confirming it, so the form must still show the old stakes after
    // Escape.
    game.click("item1");
    for (const Journey::Key key : {Journey::Key::KEY_ENTER, Journey::Key::KEY_SPACE})
        game.hold(key, 0.5f);
    // Escape may close the list but not the form beneath it, hence the comparison with the same
    // dialog pointer afterwards.
    game.hold(Journey::Key::KEY_ESCAPE, 1.5f);
    EXPECT_EQ(game.dialog(), form);
    EXPECT_EQ(game.text("basefactor"), stakes);
    // Gives a table wrongly created by one of the keys time to reach the server; without the pause
    // the empty check could pass too early.
    game.advance(1);
    EXPECT_THAT(heard(MsgCode::CreateSession), IsEmpty());
}

TEST_F(Joining, ANewTableTakesTheFormAsTypedAndKeepsALockedSpeed)
{
    LobbyMsgInfo rules = standin::GameServer::defaultRules();
    // With no speed allowed, all three speed buttons must be disabled, and the form has to go with
    // the default speed.
    rules.speedAllowed = 0;
    rules.defaultSpeed = 1;
    rules.stakes.push_back({100000, 50000});
    server().setRules(rules);
    SessionSettings::newPasswordStyle = true;
    enterLobby();

    game.click("create");
    game.waitForDialog<DialogOpenSession>();
    for (const std::string_view speed : {"speed0", "speed1", "speed2"})
        EXPECT_FALSE(isEnabled(speed)) << speed;
    game.click("note");
    game.type("a b");
    game.click("keypad");
    game.waitForDialog();
    for (const std::string_view key : {"key1", "key2", "key3", "key4"})
        game.click(key);
    game.click("ok");
    // The keypad lies over the form, so the form must be the current dialog again before its
    // fields are read.
    game.waitUntil([this] { return game.dialog<DialogOpenSession>() != nullptr; });
    game.advance(0.5f);
    EXPECT_EQ(game.text("password"), "****");

    const std::string stakes = game.text("basefactor");
    // The refused row must not leak into the message: the CreateSession below still carries 64 and
    // 32, the same stakes as an untouched form sends.
    chooseStakes("item4");
    EXPECT_EQ(game.takeToast(), localized("opensession_noenought"));
    EXPECT_EQ(game.text("basefactor"), stakes);

    game.click("ok");
    // The table number is 0 because the form came from the "create" button and not from a slot.
    // The password goes out as typed although the form shows only stars, and the note keeps its
    // space.
    EXPECT_EQ(awaitHeard(MsgCode::CreateSession), fields({"6a9", "0", "64", "32", "1", "1", "1234", "a b"}));
    game.awaitScene(SceneId::GameOnline);
}

TEST_F(Joining, InQuickJoinOnlyModeTouchingTheDetailsAgainWhileTheyAreAwaitedDoesNothing)
{
    LobbyMsgInfo rules = standin::GameServer::defaultRules();
    rules.randomOnly = 1;
    server().setRules(rules);
    // Only a running table offers its details.
    server().addTable({.number = 4,
                       .terms = {.di = 200, .tai = 100, .speed = 2, .rounds = 4},
                       .type = 2,
                       .seats = {0x51, 0, 0, 0},
                       .secondsOpen = 60});
    enterLobby();
    // Comes after the lobby is filled, because a silent server still hears requests but no longer
    // answers them. The details therefore stay awaited for the rest of the test.
    server().fallSilent();
    touchTable(4, {62, 122});
    // Makes sure the first request is out before the second touch, which must cause neither a
    // toast nor another request.
    awaitHeard(MsgCode::SessionInfo);
    touchTable(4, {62, 122});
    game.advance(0.5f);
    EXPECT_EQ(game.toast(), "");
    EXPECT_THAT(heard(MsgCode::SessionInfo), SizeIs(1));
}

TEST_F(Joining, TheDetailsOfATableOfAnUnknownTypeShowTheNearestPicture)
{
    // The list draws the type as its last picture, and the details carry it as 0, one past the last in a byte.
    server().addTable({.number = 4, .terms = {.di = 200, .tai = 100}, .type = 255, .seats = {0x51}, .secondsOpen = 60});
    enterLobby();
    touchTable(4, {62, 122});
    game.awaitUntil([this] { return game.dialog() != nullptr; });
    game.advance(0.5f);
    EXPECT_THAT(game.takeMisses(), IsEmpty());
}

TEST_F(Joining, TheDetailsOfARunningTableOfferToJoinIt)
{
    server().addTable({.number = 4,
                       .terms = {.di = 200, .tai = 100, .speed = 2, .rounds = 4},
                       .type = 2,
                       .seats = {0x51, 0, 0, 0},
                       .note = "Friendly game",
                       .secondsOpen = 3725});
    enterLobby();
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The list drops the hour and shows 02:05,
    // or 02:06 if a second has passed since.
    EXPECT_THAT(game.texts(), Contains(AnyOf("02:05", "02:06")));
    // The table's picture asks for them.
    touchTable(4, {62, 122});
    EXPECT_EQ(awaitHeard(MsgCode::SessionInfo), fields({"9c8", "4"}));
    game.awaitUntil([this] { return game.dialog() != nullptr; });
    game.advance(0.5f);
    game.screenshot("table-details");
    // The details count the hour into the minutes: 62 * 60 + 5 = 3725.
    EXPECT_EQ(game.text("tableinfo_time"), "62:05");
    EXPECT_EQ(game.text("tableinfo_note"), "Friendly game");
    game.click("join");
    EXPECT_EQ(awaitHeard(MsgCode::JoinSession), fields({"6aa", "4"}));
    game.awaitScene(SceneId::GameOnline);
    EXPECT_EQ(SessionSettings::tableNumber.toUInt(), 4u);
    // One more than the listed type 2, the same step that turns a type of 255 into 0 in a byte.
    EXPECT_EQ(SessionSettings::tableKind, 3);
}

TEST_F(Joining, JoiningFromTheDetailsMeetsTheRejoinBlockAndTheQuickJoinOnlyMode)
{
    struct Case
    {
        std::string_view name;
        bool randomOnly;
        // Zero means that the table was not left at all, and no entry is made for it.
        int64_t leftSecondsAgo;
        std::vector<std::string> toasts;
    };
    // The game's clock runs ahead of the wall's while the test waits, by a few seconds at most.
    std::vector<std::string> rejoinToasts;
    // A table is barred for 60 seconds after leaving. Left 20 seconds ago, it has 40 to go, and a
    // clock running up to 4 seconds ahead brings that down to 36.
    for (int seconds = 36; seconds <= 40; ++seconds)
        rejoinToasts.push_back(localized("lobby_rejoin", seconds));
    const Case cases[] = {
        {"left lately", false, 20, rejoinToasts},
        {"quick join only", true, 0, {localized("lobby_onlyrandom")}},
    };
    server().addTable({.number = 4, .terms = {.di = 100, .tai = 50}, .seats = {0x51, 0, 0, 0}, .secondsOpen = 60});
    for (const Case& way : cases) {
        SCOPED_TRACE(way.name);
        LobbyMsgInfo rules = standin::GameServer::defaultRules();
        rules.randomOnly = way.randomOnly ? 1 : 0;
        server().setRules(rules);
        // Drops the first case's entry, which would otherwise still bar table 4 and bring up the
        // rejoin toast instead of the quick join one.
        OnlineState::recentlyLeftTables.clear();
        if (way.leftSecondsAgo > 0)
            OnlineState::recentlyLeftTables.push_back({.serverId = standin::GameServer::kServerId,
                                                       .tableNumber = 4,
                                                       .leftAt = Function::nowSeconds() - way.leftSecondsAgo});
        enterLobby();
        touchTable(4, {62, 122});
        game.awaitUntil([this] { return game.dialog() != nullptr; });
        game.advance(0.5f);
        game.click("join");
        EXPECT_THAT(game.takeToast(), AnyOfArray(way.toasts));
        EXPECT_THAT(heard(MsgCode::JoinSession), IsEmpty());
    }
}

TEST_F(Joining, ASilentServerIsMarkedAtTheTableAndLeftAfterThirtySeconds)
{
    sitAtNewTable();
    server().fallSilent();
    // Nothing more comes from outside, so the game's own clock may run ahead.
    game.advance(16);
    EXPECT_TRUE(game.find("nosignal"));
    EXPECT_TRUE(player.atTable());
    game.advance(15);
    game.awaitScene(SceneId::Lobby);
    // The server no longer answers but still hears, so the game's farewell arrives.
    EXPECT_EQ(awaitHeard(MsgCode::Leave), fields({"5e8", "1"}));
}

TEST_F(Joining, AServerKilledDuringTheDealIsToldAtTheLogInScene)
{
    Game::profile().setBool("UserAgreement", true);
    enterLobby();
    game.click("join");
    game.waitForDialog<DialogOpenSession>();
    game.click("ok");
    game.awaitScene(SceneId::GameOnline);
    // Strikes as soon as the table scene is there, without waiting for the player's first decision
    // as sitAtNewTable would.
    game.killServer();
    expectLogInAfterLostServer();
}

TEST_F(Joining, AServerKilledAtTheResultIsToldAtTheLogInScene)
{
    Game::profile().setBool("UserAgreement", true);
    sitAtNewTable();
    player.playToResult();
    game.killServer();
    expectLogInAfterLostServer();
}

TEST_F(Joining, AnotherMemberTakesAComputersSeatChatsAndLeavesItToAComputerAgain)
{
    sitAtNewTable();

    // A second client with its own connection to the same server. It exchanges bare messages, so
    // it has to enter the lobby itself before it can learn the table's number.
    SecondMember second(game, server().port());
    second.send(wire::write(MsgCode::EnterLobby));
    LobbyMsgInfo lobbyInfo;
    ASSERT_TRUE(lobbyInfo.parse(second.await(MsgCode::LobbyInfo)));
    // Asserted rather than expected, because the first session is accessed next.
    ASSERT_THAT(lobbyInfo.sessions, SizeIs(1));
    const ListedSession& table = lobbyInfo.sessions[0];
    EXPECT_THAT(table.seats, Contains(OnlineState::serverUserId.toUInt()));

    second.send(LobbyMsgNumber{MsgCode::JoinSession, table.number}.build());
    second.await(MsgCode::Seated);
    GameMsgPlayers players;
    ASSERT_TRUE(players.parse(second.await(MsgCode::Players)));
    EXPECT_THAT(players.players, Contains(Field(&TablePlayer::nickname, standin::Members::kSecondAccount)));
    GameMsgSeats underWay;
    ASSERT_TRUE(underWay.parse(second.await(MsgCode::TableState)));
    // The newcomer takes over a hand already being played, so the table state must hold tiles
    // under the new user number. The assertion below keeps the end iterator from being
    // dereferenced.
    const auto ownHand = std::ranges::find(underWay.hands, second.userNumber(), &GameMsgSeats::Hand::userId);
    ASSERT_NE(ownHand, underWay.hands.end());
    EXPECT_GE(ownHand->tiles.size(), 16u);
    // A reference to the live table, so the nickname check further down sees the newcomer once the
    // game has seated them.
    const Kivhall& shown = player.table();
    // The newcomer sees everyone where the players already there see them.
    for (const GameMsgSeats::Seat& seat : underWay.seats) {
        // The newcomer is skipped because the game on screen may not have handled the join yet;
        // that is awaited only with the toast below.
        if (seat.player.userId != second.userNumber()) {
            EXPECT_EQ(seat.player.position, shown.seats.info.getPosition(seat.player.userId)) << seat.player.nickname;
        }
    }
    // Checks that the toast exists before reading its text, and keeps waiting while an earlier
    // toast is still showing.
    const auto toastSays = [&](const std::string& text) {
        game.awaitUntil([&] { return game.find("toastplayer") && game.text("toastplayer") == text; });
    };
    toastSays(localized("game_userjoin", "demo2"));
    EXPECT_EQ(shown.seats.info.getNickname(second.userNumber()), "demo2");

    second.send(GameMsgChat{{MsgCode::Chat, 0, second.userNumber()}, "Good evening!"}.build());
    game.awaitUntil([&] { return game.find("speech") && game.text("speech") == "Good evening!"; });
    second.send(GameMsgLeave{}.build());
    toastSays(localized("game_userexit", "demo2"));
    EXPECT_TRUE(player.atTable());
}

TEST_F(Joining, APasswordIsAskedOnTheKeypadOrAsTextAndComparedIgnoringCase)
{
    SessionSettings::newPasswordStyle = true;
    // A password of digits alone is asked on the keypad, while one with letters, like the next
    // table's, needs the text input.
    server().addTable({.number = 1, .terms = {.di = 100, .tai = 50}, .seats = {0x51}, .password = "2468"});
    server().addTable({.number = 2, .terms = {.di = 100, .tai = 50}, .seats = {0x52}, .password = "Jade"});
    enterLobby();

    touchTable(1);
    game.waitForDialog<DialogPassword>();
    // Enters 13, which is not 2468. The dialog closes, and the single JoinSession counted at the
    // end shows that nothing was sent for table 1.
    for (const std::string_view key : {"key1", "key3"})
        game.click(key);
    game.press(Journey::Key::KEY_ENTER);
    game.waitUntilNoDialog();
    touchTable(2);
    game.waitForDialog<DialogInput>();
    game.click("input");
    game.type("jADE");
    game.click("ok");
    // Only the table number is sent, so "jADE" was matched with "Jade" by the game itself.
    EXPECT_EQ(awaitHeard(MsgCode::JoinSession), fields({"6aa", "2"}));
    EXPECT_THAT(heard(MsgCode::JoinSession), SizeIs(1));
    game.awaitScene(SceneId::GameOnline);
}

TEST_F(Joining, QuickJoinTakesAnOpenTableThePlayerCanAffordAndSkipsTheOthers)
{
    const auto open = [](uint16_t number, uint32_t base, std::string password = {}) {
        return ListedSession{
            .number = number, .terms = {.di = base, .tai = 50}, .seats = {0x51}, .password = std::move(password)};
    };
    // Tables 1, 2 and 4 each have one reason to be passed over: a password, stakes too high for
    // the player, and being closed. Only table 3 is left.
    server().addTable(open(1, 100, "1"));
    server().addTable(open(2, 100000));
    server().addTable(open(3, 100));
    server().addTable({.number = 4, .terms = {.di = 100, .tai = 50}, .closed = 1});
    enterLobby();
    game.click("join");
    EXPECT_EQ(awaitHeard(MsgCode::JoinSession), fields({"6aa", "3"}));
    game.awaitScene(SceneId::GameOnline);
}

TEST_F(Joining, APlayerInDebtCanAffordNoTable)
{
    server().addTable({.number = 3, .terms = {.di = 100, .tai = 50}, .seats = {0x51}});
    enterLobby();
    // The amount travels unsigned, so -500 is sent as 2^64 - 500 and must be read back as signed.
    // Taken as unsigned, the debt would look like a fortune that affords any stakes.
    server().tellEveryone(GameMsgAmount{MsgCode::OwnPoints, static_cast<uint64_t>(int64_t{-500})}.build());
    game.awaitUntil([] { return MemberState::points.toInt64() == -500; });

    // Table 3 is open and has the stakes quick join accepts for a player with points, so the form
    // appearing instead shows that the debt ruled it out.
    game.click("join");
    game.waitForDialog<DialogOpenSession>();
    const std::string stakes = game.text("basefactor");
    chooseStakes("item0");
    EXPECT_EQ(game.takeToast(), localized("opensession_noenought"));
    EXPECT_EQ(game.text("basefactor"), stakes);
    EXPECT_THAT(heard(MsgCode::JoinSession), IsEmpty());
}

TEST_F(Joining, ATableLeftLatelyCannotBeJoinedYet)
{
    server().addTable({.number = 2, .terms = {.di = 100, .tai = 50}, .seats = {0x51}});
    OnlineState::recentlyLeftTables.push_back(
        {.serverId = standin::GameServer::kServerId, .tableNumber = 2, .leftAt = Function::nowSeconds() - 20});
    enterLobby();
    // Touching the table asks to join directly, without the details, and meets the same bar.
    touchTable(2);
    // The game's clock runs ahead of the wall's while the test waits, by a few seconds at most.
    const std::string toast = game.takeToast();
    const auto said = [&](int seconds) { return toast == localized("lobby_rejoin", seconds); };
    EXPECT_TRUE(said(40) || said(39) || said(38) || said(37) || said(36)) << toast;
    EXPECT_THAT(heard(MsgCode::JoinSession), IsEmpty());
}

TEST_F(Joining, ARefusalIsToldWithTheNewPoints)
{
    enterLobby();
    const std::pair<uint16_t, std::string> cases[] = {{12001, localized("error_session_full")},
                                                      {12099, localized("error_session_other")}};
    for (const auto& [error, text] : cases) {
        // Sent without any request from the player: the game has to show the refusal and adopt the
        // points whenever the message arrives.
        server().tellEveryone(LobbyMsgError{.error = SessionError{error}, .points = 4321}.build());
        EXPECT_EQ(game.takeToast(), text);
    }
    EXPECT_EQ(game.text("point"), "4,321");
    EXPECT_EQ(MemberState::points.toUInt(), 4321u);
}

} // namespace
