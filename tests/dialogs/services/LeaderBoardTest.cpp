/*
 * Opens the leaderboards for offline and online players against a test server and checks which
 * boards are offered, which one is shown and when the server is asked. The dialog fetches a board
 * through "U26" when it opens or when a kind is touched, and keeps the reply in a cache file that
 * answers later requests. A board that fails to come leaves the dialog as it was and is not kept.
 * The last tests follow a row to the player's card and the menu to the dialogs.
 */
#include "app/App.h"
#include "app/RemoteSettings.h"
#include "dialogs/DialogLeaderBoard.h"
#include "dialogs/DialogNews.h"
#include "dialogs/DialogPlayerInfo.h"
#include "foundation/MemberState.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/core/Function.h"
#include "scenes/SceneSelectSingle.h"
#include "support/game/Game.h"

#include <filesystem>

#include <fmt/format.h>

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

struct LeaderBoardTest : testing::Test
{
    // The mask is a global that outlives the fixture, so a test that changes it would otherwise
    // change the boards of the next one.
    ~LeaderBoardTest() override { RemoteSettings::weekMonthLeaderboards = 255; }

    DialogLeaderBoard* open(PlayerPool pool)
    {
        auto* dialog = game.open(DialogLeaderBoard::createDialog(game.scene(), pool));
        game.awaitReplies();
        game.step();
        return dialog;
    }

    size_t boardCalls(int kind)
    {
        // Counts the requests that reached the server, so a board taken from the cache does not
        // show up here.
        return std::ranges::count_if(game.server().calls("U26"),
                                     [&](const standin::ApiCall& call) { return call.number("type") == kind; });
    }

    bool kindChosen(int row) const
    {
        // The row is the place in the list of kinds, not the number of the kind: offline, row 0 is
        // 51 and row 1 is 52.
        return game.find(fmt::format("type/row{}", row))->getChildByName("selected")->isVisible();
    }

    void touch(std::string_view name)
    {
        game.click(name);
        game.awaitReplies();
        game.step();
    }

    Game game{{.server = true}};
};

TEST_F(LeaderBoardTest, EachPoolOffersItsKindsAndOpensOnItsFirstBoard)
{
    const std::vector<uint8_t> offline = {51, 52, 53, 54, 71, 72, 73, 74, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22};
    // The default mask of 255 sets all eight bits of the low byte, so offline offers 51 to 54 and
    // 71 to 74. The high byte is 0, so online offers none of them.
    EXPECT_THAT(open(PlayerPool::Offline)->kinds(), ElementsAreArray(offline));
    EXPECT_EQ(game.dialog<DialogLeaderBoard>()->shownKind(), 51);
    game.click("back");
    game.waitUntilNoDialog();

    EXPECT_THAT(open(PlayerPool::Online)->kinds(), ElementsAre(11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22))
        << "the second byte of the mask is the online one";
    game.click("back");
    game.waitUntilNoDialog();

    // Offline opens on the month's points even when the server has left that board out.
    RemoteSettings::weekMonthLeaderboards = 0x0212;
    // In 0x0212 the high byte 0x02 has just bit 1 set, which adds 52 to the online list, right
    // behind 11. The low byte 0x12 has bits 1 and 4 set, so offline begins with 52 and lacks 51.
    DialogLeaderBoard* masked = open(PlayerPool::Online);
    EXPECT_THAT(masked->kinds(), ElementsAre(11, 52, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22));
    game.click("back");
    game.waitUntilNoDialog();
    EXPECT_THAT(open(PlayerPool::Offline)->kinds().front(), 52);
    EXPECT_EQ(game.dialog<DialogLeaderBoard>()->shownKind(), 51);
}

TEST_F(LeaderBoardTest, ABoardShowsItsRowsAndComesBackFromWhatWasKept)
{
    DialogLeaderBoard* dialog = open(PlayerPool::Offline);
    ASSERT_EQ(dialog->records().size(), 10u);
    EXPECT_EQ(dialog->records()[0].userIdText, "d41c7a90e2b3");
    EXPECT_EQ(game.text("selfrank"), "23");
    // Rows count from 0, so row 3 holds the fourth place and shows its number instead of a medal.
    EXPECT_TRUE(game.find("leaderboard/row0/medal")) << "the first three wear medals";
    EXPECT_FALSE(game.find("leaderboard/row3/medal"));
    EXPECT_THAT(game.texts(game.find("leaderboard/row3")), testing::Contains("4"));
    EXPECT_TRUE(kindChosen(0));

    touch("type/row1");
    EXPECT_EQ(dialog->shownKind(), 52);
    EXPECT_FALSE(kindChosen(0));
    EXPECT_TRUE(kindChosen(1));
    // Touching the shown board again and then going back to the first must both do without the
    // server.
    touch("type/row1");
    touch("type/row0");
    EXPECT_EQ(dialog->shownKind(), 51);
    EXPECT_EQ(boardCalls(51), 1u) << "a board is kept for ten minutes";
    EXPECT_EQ(boardCalls(52), 1u);
}

TEST_F(LeaderBoardTest, AFailedBoardLeavesTheShownOneMarkedAndCanBeTriedAgain)
{
    int refusals = 1;
    game.server().answer("U26", [&refusals](const standin::ApiCall& call) {
        // The counter goes down only for kind 52, because the type is tested first. Board 51
        // always arrives, the first request for 52 is refused and the later ones are served.
        if (call.number("type") == 52 && refusals-- > 0)
            return standin::refusalXml("Busy");
        return standin::resultXml(R"(<record userid="x" rank="1"><name>Only</name><data>9</data></record>)");
    });
    DialogLeaderBoard* dialog = open(PlayerPool::Offline);
    touch("type/row1");
    // The mark goes back to the board that is still on show, and its single record stays.
    EXPECT_EQ(dialog->shownKind(), 51);
    EXPECT_TRUE(kindChosen(0));
    EXPECT_FALSE(kindChosen(1));
    EXPECT_EQ(dialog->records().size(), 1u);

    touch("type/row1");
    EXPECT_EQ(dialog->shownKind(), 52);
    // The refusal was not kept as an answer, so the second touch asks the server again.
    EXPECT_EQ(boardCalls(52), 2u);
}

TEST_F(LeaderBoardTest, UnusableRepliesLeaveAnEmptyBoardThatCloses)
{
    const std::vector<std::pair<std::string, standin::WebReply>> faults = {
        {"empty", {.body = ""}},
        {"garbage", {.body = "<result code=\"100\"><record"}},
        {"server error", {.status = 500}},
    };
    for (const auto& [what, reply] : faults) {
        SCOPED_TRACE(what);
        game.server().misbehave("U26", reply);
        DialogLeaderBoard* dialog = open(PlayerPool::Online);
        EXPECT_THAT(dialog->records(), IsEmpty());
        // Kind 0 means that no board has been shown yet.
        EXPECT_EQ(dialog->shownKind(), 0);
        game.press(KeyCode::KEY_ESCAPE);
        game.waitUntilNoDialog();
    }
    game.server().answer("U26", standin::refusalXml("Closed"));
    open(PlayerPool::Online);
    game.click("back");
    game.waitUntilNoDialog();
    // The name is the pool's digit followed by the kind, here 1 and 11. Accepting a file of any
    // age makes sure that none was written, not just none that is still fresh.
    EXPECT_TRUE(Function::getCacheFile("leaderboard111", Function::kAnyAge).empty());
}

TEST_F(LeaderBoardTest, ClosingWhileABoardLoadsIsClean)
{
    // Must be set before the dialog opens, as that sends the first request.
    game.server().holdBack("U26");
    game.open(DialogLeaderBoard::createDialog(game.scene(), PlayerPool::Offline));
    game.click("back");
    game.waitUntilNoDialog();
    game.server().holdBack("U26", false);
    game.server().server().releaseDelayed();
    game.awaitReplies();
    // The reply comes after the dialog has gone and is still kept, so the next opening can use it.
    // The name is 0 for offline and 51 for the board.
    EXPECT_FALSE(Function::getCacheFile("leaderboard051", Function::kAnyAge).empty());
}

TEST_F(LeaderBoardTest, ARowOpensItsPlayersCardOnlineByNumber)
{
    open(PlayerPool::Online);
    touch("leaderboard/row1");
    ASSERT_TRUE(game.dialog<DialogPlayerInfo>());
    game.awaitReplies();
    game.step();
    // Row 1 is the second record. The card asks by that player's number, with type 1 for an online
    // player.
    EXPECT_EQ(game.server().calls("U24").back().text("id"), "2002");
    EXPECT_EQ(game.server().calls("U24").back().number("type"), 1);
    EXPECT_EQ(game.text("nickname"), "阿福");
}

TEST_F(LeaderBoardTest, ARowOfAnyIdOpensItsCardWhoseFileStaysInTheCache)
{
    game.server().answer("U26", standin::resultXml(R"(<record userid="../x" rank="1"><name>Odd</name></record>)"));
    game.server().answer("U24", standin::resultXml("<info>Odd</info>"));
    open(PlayerPool::Offline);
    touch("leaderboard/row0");
    ASSERT_TRUE(game.dialog<DialogPlayerInfo>());
    // The id goes to the server unchanged, while the name of the cache file must be made from it
    // without its path.
    EXPECT_EQ(game.server().calls("U24").back().text("id"), "../x");
    EXPECT_FALSE(Function::getCacheFile(DialogPlayerInfo::cacheName("../x"), Function::kAnyAge).empty());
    // An id used as it stands would have been read as a path and left a file called "x"; the walk
    // looks for one in all folders below the test's own.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game.folder().path()))
        EXPECT_NE(entry.path().filename(), "x");
}

TEST_F(LeaderBoardTest, TheOfflineMenuOpensTheBoardsAndTheNews)
{
    // Written to the profile before the scene is entered, so that the scene finds the name when it
    // starts.
    Game::profile().setString("Games_Nickname", "Lin Mei");
    game.enter(SceneSelectSingle::create());
    game.click("leaderboard");
    game.waitForDialog<DialogLeaderBoard>();
    game.awaitReplies();
    game.advance(1);
    game.screenshot("leaderboard");
    game.click("back");
    game.waitUntilNoDialog();

    game.click("setting");
    game.advance(0.5f);
    game.click("item1004");
    game.waitForDialog<DialogNews>();
}

} // namespace
