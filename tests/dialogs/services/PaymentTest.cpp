/*
 * Checks how a payment page's return address is read and what the payment dialog does with the
 * outcome. The table test calls PaymentReturn::read alone, with no game; the fixture's tests log
 * in and then either load a page in the web view or hand an address to onPageFinished. An outcome
 * closes the dialog with Cancel, at once for a failure but for a purchase after its success box.
 * The coins live in MemberState and not in the dialog, so they can be checked after it has closed.
 */
#include "dialogs/DialogMessage.h"
#include "dialogs/DialogPayment.h"
#include "dialogs/PaymentReturn.h"
#include "engine_ext/web/WebView.h"
#include "foundation/MemberState.h"
#include "support/game/Game.h"

namespace {

using enum DialogResult;
using testing::ElementsAre;
using testing::IsEmpty;

// One address and what is expected to be read from it.
struct ReturnCase
{
    const char* address;
    bool success;
    const char* message;
    int added;
    // Empty when the address gives no balance, which keeps that apart from a balance of 0: "now="
    // leaves it empty, while "now=none" is read as 0.
    std::optional<int> balance;
    int error;
};

TEST(PaymentReturnTest, ItemsCountForTheFirstKeyTheyContainAndLaterOnesOverride)
{
    // Items are split at "&" and matched by the key they contain, so "xsuccess=y" counts as a
    // success. Numbers are read as far as they go: "12abc" gives 12, an empty value 0. Where items
    // clash the later one wins: "success=a&failed=b" is a failure with the message "b", and
    // "now=5&now=9" gives 9. With neither success nor failed the outcome is a failure without a
    // message.
    const ReturnCase cases[] = {
        {"https://pay.test/done?APP=OK&success=Thanks&add=100&now=350", true, "Thanks", 100, 350, 0},
        {"/r?APP=OK&failed=x&err=7", false, "x", 0, {}, 7},
        {"/r?APP=OK&success=a&failed=b", false, "b", 0, {}, 0},
        {"/r?APP=OK", false, "", 0, {}, 0},
        {"/r?APP=OK&", false, "", 0, {}, 0},
        // The separator is skipped whatever it is, a value ends at the next "=", and no percent is decoded.
        {"/r?APP=OK;success=Thank%20you=!&add=12abc&now=", true, "Thank%20you", 12, {}, 0},
        {"/r?APP=OK&xsuccess=y&add=&now=none&err=-3", true, "y", 0, 0, -3},
        {"/r?APP=OK&now=5&now=9&success=", true, "", 0, 9, 0},
    };
    for (const ReturnCase& expected : cases) {
        SCOPED_TRACE(expected.address);
        const std::optional<PaymentReturn> outcome = PaymentReturn::read(expected.address);
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->success, expected.success);
        EXPECT_EQ(outcome->message, expected.message);
        EXPECT_EQ(outcome->added, expected.added);
        EXPECT_EQ(outcome->balance, expected.balance);
        EXPECT_EQ(outcome->error, expected.error);
    }
    // The marker counts as the first item of the query. Here it follows p, u and l, the items of
    // the dialog's own page address, and so there is no outcome at all.
    EXPECT_FALSE(PaymentReturn::read("https://pay.test/?p=1&u=5&l=2&APP=OK"));
}

struct PaymentTest : testing::Test
{
    PaymentTest()
    {
        game.server().server();
        // Set before the login, which brings the coins into the game; 250 is the figure the later
        // balances build on.
        game.standIn().members.update(standin::Members::kDemoId, [](standin::Member& member) { member.coins = 250; });
        game.logIn();
    }

    DialogPayment* open()
    {
        auto* dialog = DialogPayment::createDialog(game.scene());
        // Set before the dialog is opened, so that no result can come without being gathered.
        dialog->onResult = [this](DialogPayment*, DialogResult result) { results.push_back(result); };
        return game.open(dialog);
    }

    /// Of the open dialog, found while it is visible.
    ax::ui::WebView* page() const
    {
        // The cast checks nothing: the child of that name must be a web view, and without a
        // payment dialog to find, the call would go through a null pointer.
        return static_cast<ax::ui::WebView*>(game.dialog<DialogPayment>()->getChildByName("mycard"));
    }

    template <class Dialog>
    Dialog* awaitDialog()
    {
        // The dialog may hang on a page that is still loading, so its existence is awaited first
        // and then the dialog itself.
        game.awaitUntil([&] { return game.dialog<Dialog>() != nullptr; }, 30);
        return game.waitForDialog<Dialog>();
    }

    Game game{{.server = true}};
    std::vector<DialogResult> results;
};

TEST_F(PaymentTest, ABoughtPackSetsTheBalanceFromTheReturnAddressAndClosesAfterTheSuccessBox)
{
    open();
    EXPECT_EQ(page()->getRequestedContent(), game.server().server().url("/payment") + "?p=1&u=1001&l=2");
    // Kept for later, because page() can no longer find the dialog once the success box is in
    // front of it.
    ax::ui::WebView* view = page();
    game.awaitUntil([&] { return !view->isLoading(); }, 30);
    // A little more for the page to be drawn.
    const auto drawn = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    game.awaitUntil([&] { return std::chrono::steady_clock::now() >= drawn; });
    game.screenshot("payment");
    game.awaitReplies();
    // Opening the page sends one U18 by itself; nothing has been bought yet.
    ASSERT_EQ(game.server().calls("U18").size(), 1u);
    EXPECT_EQ(game.server().calls("U18")[0].text("type"), "5");

    // What the page's link for a pack of a hundred coins does.
    view->loadURL(game.server().server().url("/payment/buy") + "?u=1001&coins=100");
    auto* box = awaitDialog<DialogMessage>();
    EXPECT_EQ(MemberState::coins.toInt(), 350);
    EXPECT_TRUE(MemberState::paymentDone);
    EXPECT_EQ(game.text("text"), "You bought 100 coins. Thanks");
    EXPECT_FALSE(view->isVisible());
    game.screenshot("payment-success");
    // The coins are already set while the box is up, but the dialog reports its result after the
    // box has been answered.
    EXPECT_THAT(results, IsEmpty());
    game.click(box->getChildByName("ok"));
    game.waitUntilNoDialog();
    EXPECT_THAT(results, ElementsAre(Cancel));
}

TEST_F(PaymentTest, AFailureTellsItsErrorAndClosesAndASuccessWithoutBalanceKeepsTheCoins)
{
    DialogPayment* dialog = open();
    dialog->onPageFinished("https://elsewhere.test/step2?p=1");
    EXPECT_TRUE(dialog->isShown()) << "an ordinary page changes nothing";
    // A failure is reported before its notice is answered, which is why the result can be checked
    // on the very next line.
    dialog->onPageFinished("https://elsewhere.test/r?APP=OK&failed=x&err=7");
    EXPECT_THAT(results, ElementsAre(Cancel));
    game.waitForDialog<DialogMessage>();
    EXPECT_EQ(game.text("text"), "The purchase did not go through(7)");
    game.press(KeyCode::KEY_ENTER);
    game.waitUntilNoDialog();

    MemberState::coins = 250;
    dialog = open();
    // The address names the added coins but no balance. The sum is not worked out from them, so
    // the coins stay at 250 and do not become 350.
    dialog->onPageFinished("/r?APP=OK&success=Thanks&add=100");
    game.waitForDialog<DialogMessage>();
    EXPECT_EQ(MemberState::coins.toInt(), 250);
    game.press(KeyCode::KEY_ENTER);
    game.waitUntilNoDialog();
    EXPECT_THAT(results, ElementsAre(Cancel, Cancel));
}

TEST_F(PaymentTest, TouchingBesideThePageAsksAndTheQuestionClosesWithThePage)
{
    DialogPayment* dialog = open();
    ax::ui::WebView* view = page();
    // A point outside the page, which brings up the question and hides the web view meanwhile.
    game.click(ax::Vec2{40, 360});
    auto* question = game.waitForDialog<DialogMessage>();
    EXPECT_FALSE(view->isVisible());
    game.click(question->getChildByName("cancel"));
    // The page has to be the front dialog again before the half second in which its view returns.
    game.waitUntil([&] { return game.dialog<DialogPayment>() == dialog; });
    game.advance(0.5f);
    EXPECT_TRUE(view->isVisible()) << "the page comes back unchanged";
    EXPECT_THAT(results, IsEmpty());

    // The page closes itself while the question is open, which then can no longer be answered and goes too.
    game.click(ax::Vec2{1240, 100});
    question = game.waitForDialog<DialogMessage>();
    // Holds a reference, so that the question can still be asked whether it is shown after it has
    // closed.
    const ax::RefPtr<DialogMessage> asked(question);
    dialog->onPageFinished("/r?APP=OK&failed=late");
    EXPECT_THAT(results, ElementsAre(Cancel));
    EXPECT_FALSE(asked->isShown());
    // Its keys come once it is in.
    game.waitUntil([&] {
        const BaseDialog* notice = game.dialog();
        return notice && notice != question && !notice->isComingIn();
    });
    // The address carries no err item, hence the 0 in the text.
    EXPECT_EQ(game.text("text"), "The purchase did not go through(0)") << "the failure's notice comes on top";
    game.press(KeyCode::KEY_ENTER);
    game.waitUntilNoDialog();
    // Still one result: neither the question that went along nor the notice adds a second.
    EXPECT_THAT(results, ElementsAre(Cancel));

    open();
    // Enter on the page itself confirms, where its outcomes gave Cancel.
    game.press(KeyCode::KEY_ENTER);
    game.waitUntilNoDialog();
    EXPECT_THAT(results, ElementsAre(Cancel, Confirm));
}

} // namespace
