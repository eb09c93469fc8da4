// The online menu asks a member whose name the server made up for a name of their own.

#include "dialogs/DialogInput.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "foundation/ProfileSqlite.h"
#include "platform/engine/ui/EditBox.h"
#include "scenes/SceneSelectConnect.h"
#include "support/game/Game.h"
#include "widgets/CScrollText.h"

#include <regex>

using namespace testing;

namespace {

// Enters the online menu under a given account name and follows what comes of it: whether a prompt
// appears, what is sent as U03, and what changes after a success, a refusal, a cancel or a lost
// log-in. The fixture logs in first, and enterAs() sets the account before it creates the scene,
// because the menu looks at the name on entry. typeAndConfirm() then fills the prompt and hands
// back the toast.
class AccountName : public Test
{
protected:
    AccountName() { game.logIn(); }

    /// Enters the menu as a member of that name, and gives the prompt, if there is one.
    DialogInput* enterAs(const std::string& account)
    {
        MemberState::account = account;
        game.enter(SceneSelectConnect::create());
        game.advance(0.5f);
        return game.dialog<DialogInput>();
    }

    // Needs an open prompt, and consumes the toast, so a later check does not see the same one
    // again.
    std::string typeAndConfirm(const std::string& name)
    {
        game.find<ax::ui::EditBox>("input")->setText(name);
        game.click("ok");
        return game.takeToast();
    }

    std::string shownName() { return game.find<CScrollText>("nicknamescene")->getString(); }

    Game game{{.server = true}};
};

} // namespace

TEST_F(AccountName, AMadeUpNameGivesWayToTheChosenOneEverywhere)
{
    Game::profile().setInt("SaveCount", 2);
    Game::profile().setString("Account1", "other");
    // Stored without the percent sign of "%guest7". The rename must find this slot all the same
    // and leave the first alone.
    Game::profile().setString("Account2", "guest7");

    ASSERT_THAT(enterAs("%guest7"), NotNull());
    EXPECT_TRUE(std::regex_match(game.find<ax::ui::EditBox>("input")->getText(), std::regex("(zel|Go|Mj|Win)\\d{1,7}")))
        << game.find<ax::ui::EditBox>("input")->getText();
    game.screenshot("menu-account-name");
    EXPECT_EQ(typeAndConfirm("麻將<100%>"), localized("member_update_success"));

    ASSERT_THAT(game.server().calls("U03"), SizeIs(1));
    // Less-than, percent and greater-than signs are replaced by their full-width forms before
    // sending, and the same cleaned name is then kept everywhere.
    EXPECT_EQ(game.server().calls("U03")[0].text("acc"), "麻將＜100％＞");
    EXPECT_EQ(game.server().calls("U03")[0].text("pw"), "");
    EXPECT_EQ(MemberState::account, "麻將＜100％＞");
    EXPECT_EQ(shownName(), "麻將＜100％＞");
    EXPECT_EQ(Game::profile().getString("Account1"), "other");
    EXPECT_EQ(Game::profile().getString("Account2"), "麻將＜100％＞");
    EXPECT_EQ(Game::profile().getString("LastLoginAccount"), "麻將＜100％＞");
    EXPECT_EQ(Game::profile().getString("LoginTipsNickname"), "麻將＜100％＞");

    // The chosen name no longer counts as made up, so entering again brings no prompt.
    EXPECT_THAT(enterAs(MemberState::account), IsNull());
}

TEST_F(AccountName, OnlyFourToTwelveCharactersAreSent)
{
    // Three and thirteen characters lie just outside the limits, twelve and four just inside.
    const std::pair<const char*, bool> names[] = {
        {"abc", false}, {"abcdefghijklm", false}, {"abcdefghijkl", true}, {"四個漢字", true}};
    for (const auto& [name, sent] : names) {
        // The server's list of calls grows over the loop, so each name is measured against the
        // count before it.
        const size_t before = game.server().calls("U03").size();
        ASSERT_THAT(enterAs("%guest7"), NotNull()) << name;
        const std::string toast = typeAndConfirm(name);
        EXPECT_EQ(toast == localized("member_accpwd_accerr1"), !sent) << name;
        EXPECT_EQ(game.server().calls("U03").size(), before + (sent ? 1 : 0)) << name;
    }
}

TEST_F(AccountName, ARefusalOrACancelKeepsThePromptForNextTime)
{
    // An empty name asks as well, and has no remembered account to rename.
    ASSERT_THAT(enterAs(""), NotNull());
    game.click("cancel");
    game.waitUntilNoDialog();
    EXPECT_THAT(game.server().calls("U03"), IsEmpty());

    ASSERT_THAT(enterAs(""), NotNull());
    EXPECT_EQ(typeAndConfirm(standin::Members::kSecondAccount), "That name is taken.");
    EXPECT_EQ(MemberState::account, "");

    // A remembered slot without a name is no match for the empty one.
    Game::profile().setInt("SaveCount", 1);
    Game::profile().setString("Account1", "");
    ASSERT_THAT(enterAs(""), NotNull());
    EXPECT_EQ(typeAndConfirm("newname"), localized("member_update_success"));
    EXPECT_EQ(Game::profile().getString("Account1"), "");
    EXPECT_EQ(Game::profile().getString("LastLoginAccount"), "newname");

    // A result that carries nothing does not confirm the change: it is reported as an error, and
    // the account, the shown name and the last log-in stay as they were.
    game.server().answer("U03", standin::resultXml());
    ASSERT_THAT(enterAs("%guest7"), NotNull());
    EXPECT_EQ(typeAndConfirm("othername"), localized("member_update_error"));
    EXPECT_EQ(MemberState::account, "%guest7");
    EXPECT_EQ(shownName(), "");
    EXPECT_EQ(Game::profile().getString("LastLoginAccount"), "newname");

    ASSERT_THAT(enterAs("%guest7"), NotNull());
}

TEST_F(AccountName, ALostLogInLeadsBackToTheLogInScene)
{
    ASSERT_THAT(enterAs("%guest7"), NotNull());
    // A new key makes the one of the game stale.
    game.standIn().members.logIn(standin::Members::kDemoId);
    game.find<ax::ui::EditBox>("input")->setText("newname");
    game.click("ok");
    game.awaitScene(SceneId::Welcome);
    // The change of scene is the whole reaction; no error is shown on top of it.
    EXPECT_EQ(game.toast(), "");
}
