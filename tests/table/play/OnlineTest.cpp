// The online table's players, its connection and the ways out of it.

#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/SessionSettings.h"
#include "net/WSNetwork.h"
#include "scenes/SceneGameOnline.h"
#include "table/TableValues.h"
#include "table/play/OnlineTable.h"

using namespace testing;

namespace {

// Sixteen tiles, so the hand is full without a drawn one: 3 + 3 + 5 + 4 + 1.
constexpr std::string_view kHand = "123m 789m 12345p 5556s E";

class TableOnline : public OnlineTable
{
protected:
    // Goes from view seat to user id and from there to the name, so a mistake in either mapping
    // shows. The player's own seat comes first.
    std::vector<std::string> nicknames()
    {
        std::vector<std::string> names;
        for (uint8_t seat = 0; seat < kSeatCount; ++seat)
            names.push_back(table().seats.info.getNickname(table().seats.info.getUserIdBySeat(seat)));
        return names;
    }

    static std::string result() { return leftWinsOnTheOwnDiscard().build(); }
    // The 1.5 seconds give the result panel time to come up, so that a test can click its buttons
    // right away.
    void showResult()
    {
        receive(result());
        game.advance(1.5f);
    }

    // Leaving takes time, so this waits for the scene before it checks that the table is gone. A
    // test must take what it needs from the table beforehand.
    void expectScene(SceneId id)
    {
        game.awaitScene(id);
        EXPECT_FALSE(player.atTable());
    }
};

TEST_F(TableOnline, PlayersSitInTheOrderOfTheirPositionsAndTheMasterStarts)
{
    GameMsgPlayers message{{MsgCode::Players}, kEscapePoints, players()};
    receive(message);
    EXPECT_THAT(nicknames(), ElementsAre("Me", "Rita", "Computer2", "Lee"));
    EXPECT_THAT(takeSent(), IsEmpty());

    // The master's mark moving from one entry to another is the only change to the message. The
    // start that is sent after it, and was not sent before, therefore hangs on who is the master.
    std::swap(message.players[0].master, message.players[2].master);
    receive(message);
    EXPECT_THAT(takeSent(), ElementsAre(fields({"bbb", "0", "1"})));
}

TEST_F(TableOnline, ANewcomerSeesTheHandUnderWay)
{
    GameMsgSeats state = handUnderWay(kHand);
    // The 0 stands for no tile and must not take a place in the ocean: of these three entries only
    // 11 and 41 are shown.
    state.discards = {11, 0, 41};
    state.hands[0] = {kLeft, 4, 16, {MeldKind::Pong}, {61, 65}, {52, 52, 52}};
    // Neither number can be true of a hand of sixteen or seventeen tiles. The table has to take
    // the message all the same and show the rest of it correctly.
    state.hands[1].meldEnd = 200;
    state.hands[1].count = 255;
    state.seats[3].listening = 1;
    // The same state comes twice, and the second must replace the first. If it added to it, the
    // ocean would hold four tiles and the left hand more than sixteen.
    receive(state);
    receive(state);
    receive(GameMsgChat{{MsgCode::Chat, 0, kRight}, "Good evening!"});

    EXPECT_THAT(player.tilesIn("ocean"), ElementsAre(11, 41));
    EXPECT_THAT(player.tilesIn("flowers3"), ElementsAre(61, 65));
    EXPECT_THAT(player.tilesIn("hand3"), AllOf(SizeIs(16), Contains(52).Times(3)));
    EXPECT_EQ(player.wallTiles().size(), 72u);
    // The box counts sixteen fewer than the tiles that stand in the wall: 72 - 16 = 56.
    EXPECT_EQ(game.text("boxinfo/count"), "56");
    EXPECT_TRUE(table().seats.isListening(kRight));
    EXPECT_EQ(game.text("speech"), "Good evening!");
    game.advance(1);
    game.screenshot("table-online");
}

TEST_F(TableOnline, PlayersComeAndGo)
{
    receive(handUnderWay(kHand));
    // The message names who left, the computer that takes the seat, and the next master. The
    // player is not that master, so the own flag must be off.
    receive(GameMsgUserJoin{{MsgCode::PlayerLeft, 0, kLeft}, 0xFF03, kRight});
    EXPECT_EQ(game.text("toastplayer"), "Lee has left the table.");
    EXPECT_TRUE(table().seats.info.isMaster(kRight));
    EXPECT_FALSE(SessionSettings::ownIsMaster);
    // Here the field for the next master is left at its default, and afterwards the player is the
    // master.
    receive(GameMsgUserJoin{{MsgCode::PlayerLeft, 0, kRight}, 0xFF01});
    EXPECT_THAT(nicknames(), ElementsAre("Me", "Computer1", "Computer2", "Computer3"));
    EXPECT_TRUE(SessionSettings::ownIsMaster);

    // User 109 takes the seat of the computer `kTop`, so the name appears in the third place and
    // the other seats stay as they are.
    receive(GameMsgUserRejoin{{MsgCode::PlayerJoined, 0, 9}, 109, kTop, 900, 5, 3, "Nina"});
    receive(GameMsgMaster{{MsgCode::Master}, 109});
    EXPECT_THAT(nicknames(), ElementsAre("Me", "Computer1", "Nina", "Computer3"));
    EXPECT_EQ(takeNotice(), "Nina is now the host.");
    EXPECT_FALSE(SessionSettings::ownIsMaster);

    // Both texts come with blanks around them, which are cut off before they are stored: "
    // \t1234\r\n" becomes "1234".
    receive(GameMsgTexts{MsgCode::TableTexts, 1, " \t1234\r\n", "晚安 "});
    EXPECT_EQ(takeNotice(), localized("game_changenotepass"));
    EXPECT_EQ(SessionSettings::password, "1234");
    EXPECT_EQ(SessionSettings::note, "晚安");
}

TEST_F(TableOnline, OnlyAPlayerWithANicknameIsSeenLeaving)
{
    receive(handUnderWay(kHand));
    // A seat that is taken before its name has come.
    PlayerInfo& info = table().seats.info;
    info.clearSeats();
    info.setPlayer(kRight, 102, ViewSeat::Right);
    info.setPlayer(kLeft, 104, ViewSeat::Left);
    info.setNameAndPoints(kLeft, "Lee", 4000);

    // The one without a name leaves first. In the other order Lee's toast could still be up and be
    // read as the other's.
    const std::tuple<uint16_t, uint16_t, uint8_t> leavers[] = {{kRight, 0xFF01, ViewSeat::Right},
                                                               {kLeft, 0xFF03, ViewSeat::Left}};
    for (const auto& [leaver, computer, seat] : leavers) {
        receive(GameMsgUserJoin{{MsgCode::PlayerLeft, 0, leaver}, computer});
        EXPECT_EQ(info.getUserIdBySeat(seat), computer);
        EXPECT_EQ(game.find("toastplayer") ? game.text("toastplayer") : "",
                  leaver == kLeft ? "Lee has left the table." : "");
    }
}

TEST_F(TableOnline, TheExitMessageNamesWhatLeavingCosts)
{
    const auto expectExit = [&](const GameMsgSeats& state, const std::string& text, bool free = false) {
        receive(state);
        EXPECT_EQ(table().getExitMessage().text, text);
        EXPECT_EQ(table().getExitMessage().free, free) << text;
    };
    // The same state is changed step by step and not reset, so each case also shows which text
    // goes first. The streak of 3 is still there when a seat is listening, yet the listening text
    // is shown; four rounds go before both, and zero points before everything.
    GameMsgSeats state = handUnderWay(kHand);
    expectExit(state, localized("game_escape", kEscapePoints));
    state.seats[0].dealerStreak = 3;
    expectExit(state, localized("game_escapelianzhuang", kEscapePoints));
    std::swap(state.seats[0].dealerStreak, state.seats[2].dealerStreak);
    expectExit(state, localized("game_escapelianzhuangself", kEscapePoints));
    state.seats[3].listening = 1;
    expectExit(state, localized("game_escapelisten", kEscapePoints));
    SessionSettings::rounds = 4;
    expectExit(state, localized("game_escaperound", 4, kEscapePoints));
    state.escapePoints = 0;
    expectExit(state, localized("game_exit"), true);
}

TEST_F(TableOnline, LeavingOthersInTheLurchLeadsToTheMenuAndIsRemembered)
{
    // The number has to be set before leaving, since it is what the list of recently left tables
    // is checked for below.
    SessionSettings::tableNumber = 12;
    receive(handUnderWay(kHand));
    player.pressMenu("mn_exit");
    game.waitForDialog();
    game.screenshot("table-exit-question");
    game.click("ok");
    EXPECT_TRUE(OnlineState::returnedFromTable);
    // The online menu closes the connection as it starts, so what was sent is looked for without a mark.
    EXPECT_THAT(awaitSent(MsgCode::Leave), fields({"5e8", "0"}));
    expectScene(SceneId::SelectConnect);
    EXPECT_THAT(OnlineState::recentlyLeftTables, ElementsAre(Field(&LeftTableEntry::tableNumber, 12)));
    // The menu has taken the flag, to ask for the new points.
    EXPECT_FALSE(OnlineState::returnedFromTable);
}

TEST_F(TableOnline, ExitOnTheResultPanelAsksFirstAndKeepsTheConnection)
{
    // No answer has been sent at this point, so the list at the end holds all that the exit
    // causes: the answer to the result, the leaving, and the lobby's own message.
    receive(handUnderWay(kHand));
    showResult();
    EXPECT_EQ(TableValues::sessionNetPoints.toInt(), -200);
    game.click("exitbutton");
    game.waitForDialog();
    game.click("ok");
    expectScene(SceneId::Lobby);
    // The lobby announces itself on the same connection.
    EXPECT_THAT(takeSent(), ElementsAre(fields({"bde", "6", "1"}), fields({"5e8", "0"}), "5e0"));
    // This counter belongs to the record of offline hands, and a hand at the online table must not
    // raise it.
    EXPECT_EQ(Game::profile().getInt64("Games_TotalRound"), 0);
}

TEST_F(TableOnline, TheLeaveQuestionClosesWhenTheCountdownEndsFirst)
{
    receive(handUnderWay(kHand));
    // This lets 1.5 seconds go by, so with the nine below at least 10.5 pass after the result,
    // more than its ten.
    showResult();
    game.click("exitbutton");
    ASSERT_THAT(game.waitForDialog(), NotNull());
    // Ten seconds on the panel's countdown, of which the question has not stopped one.
    game.advance(9);
    EXPECT_THAT(game.dialog(), IsNull());
    // The end of the countdown answers the result once. No "5e8" follows, because the question was
    // closed and not accepted.
    EXPECT_THAT(takeSent(), ElementsAre(fields({"bde", "6", "1"})));
    EXPECT_TRUE(player.atTable());
}

TEST_F(TableOnline, AResultWithoutItsLastRowIsShownAndAnswered)
{
    receive(handUnderWay(kHand));
    const std::string text = result();
    // Cuts the text at its last separator, so the final row is missing altogether and not merely
    // empty.
    receive(text.substr(0, text.rfind('\x02')));
    game.advance(1.5f);
    EXPECT_TRUE(game.find("winner/player_1"));
    game.click("readybutton");
    EXPECT_THAT(takeSent(), ElementsAre(fields({"bde", "6", "1"})));
    EXPECT_TRUE(player.atTable());
}

TEST_F(TableOnline, ABalanceMessageEndsTheStayAfterTheResult)
{
    receive(handUnderWay(kHand));
    // The balance comes in the middle of the hand but does not break it off: the result is still
    // shown, and the table is left only once the ready button is pressed.
    receive(GameMsgBalance{{MsgCode::Balance}, 40});
    showResult();
    game.click("readybutton");
    expectScene(SceneId::SelectConnect);
    EXPECT_EQ(MemberState::points.toInt(), 40);
    EXPECT_EQ(game.takeToast(), localized("game_pointnoenought"));
    EXPECT_EQ(OnlineState::currentNetwork, nullptr);
}

TEST_F(TableOnline, SilenceIsMarkedAtFifteenSecondsAndEndsTheTableAtThirty)
{
    receive(handUnderWay(kHand));
    // The checks stand close to both limits: 14 and 16 seconds around fifteen, then 16 + 13 = 29
    // and 31 around thirty.
    game.advance(14);
    EXPECT_FALSE(game.find("nosignal"));
    game.advance(2);
    EXPECT_TRUE(game.find("nosignal"));
    game.advance(13);
    EXPECT_TRUE(player.atTable());
    game.advance(2);
    expectScene(SceneId::Lobby);
}

TEST_F(TableOnline, AnErrorEndsTheTableWithoutBlameAndTheLobbySaysSo)
{
    for (const MsgCode code : {MsgCode::ServerError, MsgCode::TableError, MsgCode::EngineError}) {
        SCOPED_TRACE(static_cast<int>(code));
        // The error of the previous round led to the lobby, so each further code needs a table of
        // its own.
        if (!player.atTable())
            game.enter(SceneGameOnline::create());
        receive(handUnderWay(kHand));
        // Drops what entering the table and taking the hand may have sent, so that the list below
        // starts with the leaving.
        takeSent();
        sendFromServer(GameMsgHeader{code, 21}.build());
        expectScene(SceneId::Lobby);
        EXPECT_EQ(game.takeToast(), localized("game_error", 21));
        // The "1" after the leave code marks an end by an error; a player who leaves by choice
        // sends "0" there. Only the first two messages are compared, as the lobby may go on
        // sending.
        const std::vector<std::string> sent = takeSent();
        ASSERT_THAT(sent, SizeIs(Ge(2)));
        EXPECT_THAT(std::vector(sent.begin(), sent.begin() + 2), ElementsAre(fields({"5e8", "1"}), "5e0"));
    }
}

TEST_F(TableOnline, ATableThatTheServerClosesLeadsToTheLogIn)
{
    sendFromServer("5ec");
    expectScene(SceneId::Welcome);
    EXPECT_EQ(OnlineState::currentNetwork, nullptr);
}

TEST_F(TableOnline, MinimisingForfeitsTheTable)
{
    receive(handUnderWay(kHand));
    game.application().applicationDidEnterBackground();
    // The second call must not forfeit again, which is why the message is counted to be there
    // exactly once.
    game.application().applicationDidEnterBackground();
    game.step(2);
    EXPECT_THAT(takeSent(), Contains(fields({"6ac", "1"})).Times(1));
    game.application().applicationWillEnterForeground();
    expectScene(SceneId::Welcome);
}

TEST_F(TableOnline, TheSceneAnswersChecksShowsNoticesAndReportsALostConnection)
{
    // The check has to come back with the same text, here "abc".
    sendFromServer(fields({"6a7", "abc"}));
    EXPECT_EQ(awaitSent(MsgCode::AliveCheck), fields({"6a7", "abc"}));
    // A notice of blanks only shows nothing, so the first dialog is the next notice's.
    sendFromServer(GameMsgNotice{.title = "Blank", .text = " \n "}.build());
    sendFromServer(GameMsgNotice{.title = " Notice ", .text = "Closing at ten\n"}.build());
    game.awaitUntil([&] { return game.dialog() != nullptr; });
    game.waitForDialog();
    EXPECT_THAT(game.texts(game.dialog()), IsSupersetOf({"Notice", "Closing at ten"}));
    game.click("ok");
    game.waitUntilNoDialog();
    game.advance(1);
    EXPECT_FALSE(game.dialog());

    // By now the notices are done with, so the dialog found in the next scene can only be about
    // the lost connection.
    server.drop(1);
    expectScene(SceneId::Welcome);
    EXPECT_THAT(game.texts(game.waitForDialog()), Contains(localized("error_networkfailed")));
}

TEST_F(TableOnline, ANoticeThatTheTableEndsUnderIsShownByTheNextScene)
{
    const std::pair<std::string, SceneId> endings[] = {{GameMsgHeader{MsgCode::TableError, 21}.build(), SceneId::Lobby},
                                                       {"5ec", SceneId::Welcome}};
    for (const auto& [ending, next] : endings) {
        SCOPED_TRACE(ending);
        if (!player.atTable())
            game.enter(SceneGameOnline::create());
        receive(handUnderWay(kHand));
        sendFromServer(GameMsgNotice{.title = "Notice", .text = "Closing at ten"}.build());
        // The notice has to be open at the table before the ending is sent, and it is left
        // unanswered, so that the next scene has something to take over.
        game.awaitUntil([&] { return game.dialog() != nullptr; });
        sendFromServer(ending);
        expectScene(next);
        EXPECT_THAT(game.texts(game.waitForDialog()), IsSupersetOf({"Notice", "Closing at ten"}));
        game.screenshot(next == SceneId::Lobby ? "table-notice-in-lobby" : "table-notice-at-log-in");
        // The notice must be gone before the next round, whose wait for a dialog would otherwise
        // be met by this one.
        game.click("ok");
        game.waitUntilNoDialog();
    }
}

TEST_F(TableOnline, ASilentServerIsProbedTwiceAndThenGivenUp)
{
    // Two minutes of play are 1200 frames at this rate.
    game.setFrameRate(10);
    // No hand has been received, and this table outlasts the thirty seconds that end one with a
    // hand. Two probes go out within 115 seconds, and 115 + 6 = 121 bring the end.
    game.advance(115);
    EXPECT_THAT(takeSent(), ElementsAre("6ae", "6ae"));
    game.advance(6);
    expectScene(SceneId::Welcome);
}

TEST_F(TableOnline, OnlyTheMasterSendsChangedTextsCutToThirtyCharacters)
{
    std::string note;
    // Each character takes three bytes in UTF-8: forty make 120 bytes, and the thirty that are
    // kept make 90. The cut must fall between characters.
    for (int i = 0; i < 40; ++i)
        note += "東";
    SessionSettings::tableNumber = 26;
    SessionSettings::note = note;
    SessionSettings::password = "pw";
    // The first pass may not change or send anything. The second cuts the note and sends it, and
    // the third finds nothing new, so one message remains for all three.
    for (const bool master : {false, true, true}) {
        SessionSettings::ownIsMaster = master;
        player.pressMenu("mn_option");
        game.waitForDialog();
        game.press(Journey::Key::KEY_ENTER);
        game.waitUntilNoDialog();
        EXPECT_EQ(SessionSettings::note.size(), master ? 90u : 120u);
    }
    // The table number is sent in hexadecimal: 26 is "1a".
    EXPECT_THAT(takeSent(), ElementsAre(fields({"5e2", "1a", "pw", note.substr(0, 90)})));
}

TEST_F(TableOnline, TheMasterChangingOnlyTheClothSendsNothingAndKeepsIt)
{
    SessionSettings::tableNumber = 26;
    SessionSettings::note = "note";
    SessionSettings::password = "pw";
    // The player must be the master here, or the silence would prove nothing: others send no texts
    // in any case.
    SessionSettings::ownIsMaster = true;
    TableValues::tableColor = 0;
    player.pressMenu("mn_option");
    game.waitForDialog();
    game.click("cloth2");
    game.press(Journey::Key::KEY_ENTER);
    game.waitUntilNoDialog();
    EXPECT_EQ(Game::profile().getInt("TableColor"), 2);
    EXPECT_THAT(takeSent(), IsEmpty());
}

} // namespace
