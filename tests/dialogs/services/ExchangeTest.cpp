/*
 * Plays the exchange of coins for points against a test server: the dialog fetches its table
 * through "U10", an entry is chosen from a drop-down list, and a confirmed question sends the
 * exchange through "U10" again. The fixture logs in first, and open returns once the table's reply
 * has been handled. Results collect over a whole test, so a test that opens several dialogs checks
 * them together at the end. Much of the rest is about order: keys pressed while the list is open,
 * replies that fail, and replies that come after the dialog has closed.
 */
#include "app/SceneId.h"
#include "assets/Texture.h"
#include "dialogs/DialogExchange.h"
#include "dialogs/DialogMessage.h"
#include "foundation/MemberState.h"
#include "support/game/Game.h"
#include "widgets/CButton.h"

#include <fmt/format.h>

namespace {

using enum DialogResult;
using testing::ElementsAre;
using testing::IsEmpty;

// The time the tests give the list to slide in or out. Clicking an item earlier could miss it, as
// it is still moving.
constexpr float kListSlide = 1;

/// A table of `count` entries of 100, 200... coins, at 100 points for each coin.
std::string tableXml(int count, int coins = 5000)
{
    // The points are 2 to the power of 32, so a balance cut to 32 bits would show as 0. Each entry
    // trades at the same rate: the third is 300 coins for 30000 points.
    std::string children = fmt::format("<coin>{}</coin><point>4294967296</point>", coins);
    for (int entry = 1; entry <= count; ++entry)
        children += fmt::format(R"(<exchange coin="{}" point="{}"/>)", 100 * entry, 10000 * entry);
    return standin::resultXml(children);
}

struct ExchangeTest : testing::Test
{
    ExchangeTest() { game.logIn(); }

    DialogExchange* open()
    {
        auto* dialog = DialogExchange::createDialog(game.scene());
        dialog->onResult = [this](DialogExchange*, DialogResult result) { results.push_back(result); };
        game.open(dialog);
        game.awaitReplies();
        // The replies are in, but one more frame lets the dialog show what they brought.
        game.step();
        return dialog;
    }

    /// Picks a row of the drop-down list as a player does.
    void choose(int row)
    {
        game.click("coinfield");
        game.advance(kListSlide);
        game.click("spinnerList/item" + std::to_string(row));
        // A picked row first has to move under the highlight; "ok" takes the row that stands
        // there.
        game.advance(kListSlide);
        game.click("spinnerList/ok");
        game.advance(kListSlide);
    }

    bool bagShows(std::string_view frame) const
    {
        ax::Rect expected;
        bool rotated = false;
        // Looks up where the named frame lies in the atlas and compares that with the part the
        // sprite shows. Two entries with the same picture therefore look alike to this check.
        atlasMisc.getTexture(frame, expected, rotated);
        return game.find<ax::Sprite>("coinbag")->getTextureRect() == expected;
    }

    bool canExchange() const { return game.find<CButton>("exchange/ok")->isEnabled(); }

    Game game{{.server = true}};
    std::vector<DialogResult> results;
};

TEST_F(ExchangeTest, AThreeEntryTableTradesCoinsForPointsAndShowsTheNewBalance)
{
    DialogExchange* dialog = open();
    ASSERT_EQ(dialog->table().size(), 3u);
    EXPECT_EQ(game.text("coinnow"), "300");
    EXPECT_EQ(game.text("pointnow"), "128,000");
    EXPECT_FALSE(canExchange()) << "nothing is chosen yet";

    // Rows count from 0, so this is the second of the three entries.
    choose(1);
    EXPECT_EQ(game.text("coinchange"), "300");
    EXPECT_EQ(game.text("pointchange"), "33,000");
    EXPECT_TRUE(bagShows("point1")) << "a short table still has a picture for every entry";
    EXPECT_TRUE(canExchange());
    game.screenshot("exchange");

    game.click("exchange/ok");
    auto* question = game.waitForDialog<DialogMessage>();
    EXPECT_EQ(game.text("text"), "Exchange 300 coins for 33000 points?");
    game.click(question->getChildByName("ok"));
    game.awaitReplies();
    EXPECT_EQ(game.takeToast(), "Exchanged! You got 33000 points.");
    // The exchange costs all 300 coins and brings 128,000 + 33,000 = 161,000 points. The member's
    // state, the labels and the server's own record must agree on it.
    EXPECT_EQ(MemberState::coins.toInt64(), 0);
    EXPECT_EQ(MemberState::points.toInt64(), 161000);
    EXPECT_EQ(game.text("coinnow"), "0");
    EXPECT_EQ(game.text("pointnow"), "161,000");
    EXPECT_FALSE(canExchange()) << "the coins left do not cover it again";
    EXPECT_EQ(game.standIn().members.find(standin::Members::kDemoId)->coins, 0);

    // The list opens on the entry already chosen; an entry beyond the coins cannot be sent, even by a key.
    game.click("coinfield");
    game.advance(kListSlide);
    EXPECT_NEAR(game.centerOf(game.find("spinnerList/item1")).y, game.centerOf(game.find("highLight")).y, 1);
    game.click("spinnerList/cancel");
    game.advance(kListSlide);
    game.press(KeyCode::KEY_ENTER);
    game.advance(1);
    // One call fetched the table and one made the exchange; Enter added no third.
    EXPECT_EQ(game.server().calls("U10").size(), 2u);
    EXPECT_EQ(game.dialog(), dialog);
    game.press(KeyCode::KEY_ESCAPE);
    game.waitUntilNoDialog();
    EXPECT_THAT(results, ElementsAre(Cancel));
}

TEST_F(ExchangeTest, TheOpenListTakesTheKeysThatWouldConfirmTheDialogBehindIt)
{
    DialogExchange* dialog = open();
    choose(0);
    // The keys below prove something only if the dialog could act on them, so it must be ready to
    // exchange.
    ASSERT_TRUE(canExchange());
    game.click("coinfield");
    game.advance(kListSlide);
    // This row is picked but not confirmed. Escape then drops it, which is why the entry is still
    // the one for 100 coins at the end.
    game.click("spinnerList/item2");
    for (const KeyCode key : {KeyCode::KEY_ENTER, KeyCode::KEY_SPACE, KeyCode::KEY_ENTER}) {
        game.hold(key, 0.5f);
        EXPECT_EQ(game.dialog(), dialog) << "no question under the list";
    }
    // Held far beyond the closing of the list: if the held key counted anew once the list was
    // gone, it would close the dialog too.
    game.hold(KeyCode::KEY_ESCAPE, 1.5f);
    EXPECT_FALSE(game.find("spinnerList"));
    EXPECT_EQ(game.dialog(), dialog) << "the key that closed the list is used up";
    game.awaitReplies();
    EXPECT_EQ(game.server().calls("U10").size(), 1u) << "no coins spent";
    EXPECT_EQ(game.text("coinchange"), "100");
    EXPECT_THAT(results, IsEmpty());
}

TEST_F(ExchangeTest, PicturesFollowTheEntryAndARefusedExchangeSaysWhy)
{
    game.server().answer("U10", [](const standin::ApiCall& call) {
        // The same call serves both steps; an "act" of 0 asks for the table, and here anything
        // else is refused.
        return call.number("act") == 0 ? tableXml(10) : standin::refusalXml("The exchange is closed tonight");
    });
    DialogExchange* dialog = open();
    EXPECT_EQ(game.text("pointnow"), "4,294,967,296") << "not only the low 32 bits";
    // Changed behind the dialog's back. The label still shows the old balance, and the last check
    // of the test finds this one after it has been written anew.
    MemberState::points = 4'294'967'296 + 5;
    const char* bags[] = {"point1", "point1", "point1", "point1", "point2",
                          "point2", "point3", "point3", "point4", "point4"};
    for (int index = 0; index < 10; ++index) {
        dialog->selectCoin(index);
        EXPECT_TRUE(bagShows(bags[index])) << index;
    }
    dialog->selectCoin(10);
    // Entry 9 was the last valid one, and its 10 * 100 coins stay in place.
    EXPECT_EQ(game.text("coinchange"), "1000") << "out of range changes nothing";

    choose(9);
    game.click("exchange/ok");
    game.click(game.waitForDialog<DialogMessage>()->getChildByName("ok"));
    game.awaitReplies();
    EXPECT_EQ(game.takeToast(), "The exchange is closed tonight");
    // A refusal costs nothing, and the entry stays chosen, so the button can be clicked again for
    // the next failure.
    EXPECT_EQ(game.text("coinnow"), "5000");

    game.server().misbehave("U10", {.status = 500});
    game.click("exchange/ok");
    game.click(game.waitForDialog<DialogMessage>()->getChildByName("ok"));
    game.awaitReplies();
    EXPECT_EQ(game.takeToast(), "The connection failed. Please check your network and try again.");
    EXPECT_EQ(game.text("pointnow"), "4,294,967,301");
}

TEST_F(ExchangeTest, AnUnusableTableLeavesNothingToChooseAndTheDialogCloses)
{
    const std::vector<std::pair<std::string, standin::WebReply>> faults = {
        {"empty", {.body = ""}},
        {"garbage", {.body = "<result code=\"100\"><exchange coin="}},
        {"server error", {.status = 500}},
    };
    for (const auto& [what, reply] : faults) {
        SCOPED_TRACE(what);
        game.server().misbehave("U10", reply);
        DialogExchange* dialog = open();
        EXPECT_THAT(dialog->table(), IsEmpty());
        EXPECT_EQ(game.toast(), "") << "a table that did not come says nothing";
        // With no entry chosen, Enter must neither ask a question nor close the dialog.
        game.press(KeyCode::KEY_ENTER);
        EXPECT_EQ(game.dialog(), dialog);
        game.click("cancel");
        game.waitUntilNoDialog();
    }
    game.server().answer("U10", standin::refusalXml("Not tonight"));
    DialogExchange* dialog = open();
    EXPECT_THAT(dialog->table(), IsEmpty());
    // The list can still be opened and left when there is nothing in it.
    game.click("coinfield");
    game.advance(kListSlide);
    game.click("spinnerList/cancel");
    game.advance(kListSlide);
    game.press(KeyCode::KEY_ESCAPE);
    game.waitUntilNoDialog();
    // Three closings from the loop and one from the refused table.
    EXPECT_THAT(results, ElementsAre(Cancel, Cancel, Cancel, Cancel));
}

TEST_F(ExchangeTest, ClosingAsTheListLeavesFreesTheDialogAndTheList)
{
    // Holds the dialog beyond its closing, so that its reference count can still be read at the
    // end.
    ax::RefPtr<DialogExchange> dialog = open();
    game.click("coinfield");
    // Half the slide leaves the list on its way in when the first key arrives.
    game.advance(kListSlide / 2);
    ASSERT_TRUE(game.find("spinnerList"));
    // The first closes the list, the second the dialog while the list is still on its way out.
    game.press(KeyCode::KEY_ESCAPE);
    game.press(KeyCode::KEY_ESCAPE);
    game.waitUntilNoDialog();
    game.advance(kListSlide);
    EXPECT_THAT(results, ElementsAre(Cancel));
    EXPECT_FALSE(game.find("spinnerList")) << "the list leaves with its dialog";
    EXPECT_EQ(dialog->getReferenceCount(), 1u) << "nothing but the test holds the dialog";
}

TEST_F(ExchangeTest, ALostLogInLeavesForTheLogInScene)
{
    // Ends the session on the server alone; the game still believes it is logged in and learns
    // otherwise from the reply to its table request.
    game.standIn().members.logOut(MemberState::loginKey);
    game.open(DialogExchange::createDialog(game.scene()));
    game.awaitScene(SceneId::Welcome);
    EXPECT_EQ(MemberState::userId.toInt64(), 0);
}

TEST_F(ExchangeTest, ClosingBeforeTheReplyLeavesTheBalanceToTheReply)
{
    // Has to come before the dialog opens, because the dialog asks for its table on opening.
    game.server().holdBack("U10");
    game.open(DialogExchange::createDialog(game.scene()));
    game.press(KeyCode::KEY_ESCAPE);
    game.waitUntilNoDialog();
    game.server().holdBack("U10", false);
    game.server().server().releaseDelayed();
    game.awaitReplies();
    // The reply belongs to the member's state and not just to the dialog, so the balance arrives
    // although nobody shows it any more.
    EXPECT_EQ(MemberState::points.toInt64(), 128000);
}

} // namespace
