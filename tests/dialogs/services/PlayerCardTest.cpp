/*
 * Opens player cards against the test server and checks their labels, their records and the files
 * they leave behind. Request U24 asks for the player; a usable reply is kept under a name made
 * from the player's key, and a second opening reads that instead of asking again. Both helpers
 * that open and close a card wait until the step is finished, so cards can be opened one after
 * another in a test.
 */
#include "dialogs/DialogPlayerInfo.h"
#include "foundation/core/Function.h"
#include "platform/engine/text/Label.h"
#include "support/game/Game.h"

#include <filesystem>

namespace {

using testing::IsEmpty;

struct PlayerCardTest : testing::Test
{
    DialogPlayerInfo* open(const std::string& key, PlayerPool pool)
    {
        auto* card = game.open(DialogPlayerInfo::createDialog(game.scene(), key, pool));
        game.awaitReplies();
        game.step();
        return card;
    }

    void close()
    {
        game.click("ok");
        game.waitUntilNoDialog();
    }

    // Counts by the start of the name through the whole folder tree, so a card kept in an
    // unexpected folder is counted as well.
    size_t cacheFiles() const
    {
        size_t count = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(game.folder().path()))
            count += entry.path().filename().string().starts_with("playerinfo");
        return count;
    }

    bool anyFileNamed(const std::string& name) const
    {
        return std::ranges::any_of(std::filesystem::recursive_directory_iterator(game.folder().path()),
                                   [&](const auto& entry) { return entry.path().filename() == name; });
    }

    Game game{{.server = true}};
};

TEST_F(PlayerCardTest, TheCardShowsThePlayerAndIsAskedForOnceInTenMinutes)
{
    DialogPlayerInfo* card = open("d41c7a90e2b3", PlayerPool::Offline);
    EXPECT_EQ(game.text("nickname"), "Lin Mei");
    EXPECT_EQ(game.text("created"), "2023-02-11");
    ASSERT_EQ(card->records().size(), 6u);
    EXPECT_EQ(card->records()[0].name, "Hands played");
    EXPECT_TRUE(game.find("level"));
    game.screenshot("player-card");
    close();

    open("d41c7a90e2b3", PlayerPool::Offline);
    EXPECT_EQ(game.text("nickname"), "Lin Mei");
    // The second opening came from the kept file; a new request would make this 2.
    EXPECT_EQ(game.server().calls("U24").size(), 1u);
    game.press(KeyCode::KEY_SPACE);
    game.waitUntilNoDialog();
}

TEST_F(PlayerCardTest, AnyKeyIsSentAsItIsAndKeptUnderAnEscapedName)
{
    // The dot and the slash are escaped while letters, digits, "-" and "_" stay, so a key cannot
    // form a path of its own.
    EXPECT_EQ(DialogPlayerInfo::cacheName("../x"), "playerinfo%2E%2E%2Fx");
    EXPECT_EQ(DialogPlayerInfo::cacheName("a-Z_9"), "playerinfoa-Z_9");
    game.server().answer("U24", standin::resultXml(R"(<info icon="3" rank="2">Odd</info><record name="a">1</record>)"
                                                   R"(<record>no name</record>)"));
    DialogPlayerInfo* card = open("../x", PlayerPool::Offline);
    // The escaping concerns the file name alone: the server gets the key unchanged.
    EXPECT_EQ(game.server().calls("U24").back().text("id"), "../x");
    EXPECT_EQ(card->records().size(), 1u) << "a record without a name is left out";
    EXPECT_FALSE(Function::getCacheFile("playerinfo%2E%2E%2Fx", Function::kAnyAge).empty());
    EXPECT_EQ(cacheFiles(), 1u);
    // Unescaped, the name would be "playerinfo../x", a path that ends in a file called "x".
    EXPECT_FALSE(anyFileNamed("x"));
}

TEST_F(PlayerCardTest, AnUnusableReplyLeavesAnEmptyCardThatCloses)
{
    const std::vector<std::pair<std::string, standin::WebReply>> faults = {
        {"empty", {.body = ""}},
        {"garbage", {.body = "<result code=\"100\"><info"}},
        {"server error", {.status = 500}},
    };
    for (const auto& [what, reply] : faults) {
        SCOPED_TRACE(what);
        game.server().misbehave("U24", reply);
        // The key is the same in each turn: had a bad reply been kept, the next turn would read it
        // and not meet its own fault.
        DialogPlayerInfo* card = open("2001", PlayerPool::Online);
        EXPECT_THAT(card->records(), IsEmpty());
        // The label is not made at all, as opposed to being there with an empty text.
        EXPECT_FALSE(game.find("nickname"));
        close();
    }
    // The stand-in refuses a player it does not know.
    open("999", PlayerPool::Online);
    EXPECT_FALSE(game.find("nickname"));
    game.press(KeyCode::KEY_ESCAPE);
    game.waitUntilNoDialog();
    // Covers the three faults and the refusal together.
    EXPECT_EQ(cacheFiles(), 0u);
}

TEST_F(PlayerCardTest, ClosingBeforeTheReplyReadsItIntoTheClosedCard)
{
    game.server().holdBack("U24");
    // Opened directly, since open() would wait for the reply that is held back.
    game.open(DialogPlayerInfo::createDialog(game.scene(), "2003", PlayerPool::Online));
    close();
    game.server().holdBack("U24", false);
    game.server().server().releaseDelayed();
    game.awaitReplies();
    // The file can come from nowhere but the reply let out after the card was closed.
    EXPECT_FALSE(Function::getCacheFile("playerinfo2003", Function::kAnyAge).empty());
}

} // namespace
