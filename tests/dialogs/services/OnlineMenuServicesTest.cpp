// What the online menu offers around the table: coins and their exchange, the leader boards and the rating prompt.

#include "dialogs/DialogExchange.h"
#include "dialogs/DialogLeaderBoard.h"
#include "dialogs/DialogMessage.h"
#include "dialogs/DialogNews.h"
#include "dialogs/DialogPayment.h"
#include "dialogs/DialogRating.h"
#include "engine_ext/web/WebView.h"
#include "foundation/MemberState.h"
#include "foundation/OnlineState.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/core/Function.h"
#include "scenes/SceneSelectConnect.h"
#include "scenes/SceneWelcome.h"
#include "support/game/Game.h"
#include "table/TableValues.h"

namespace {

using testing::IsNull;
using testing::NotNull;

// Read as a success that adds 100 coins and gives 350 as the new balance. The coins are set to the
// balance, not raised by the added amount.
constexpr const char* kPaid = "https://pay.test/done?APP=OK&success=Thanks&add=100&now=350";

// Fixture for the online menu with a logged-in member. The tests press the menu's own buttons and
// follow the dialogs that open, while the server's replies decide what the member state becomes.
struct OnlineMenuServicesTest : testing::Test
{
    // The mask is static and outlives the fixture, so a feature turned off by one test would stay
    // off in the next.
    ~OnlineMenuServicesTest() override { App::functionMask = 0; }

    // Logs in before the menu is created, then lets two seconds pass, long enough for what the
    // menu does a moment after entry, such as the rating prompt that comes after a second.
    void enterMenu()
    {
        game.logIn();
        game.enter(SceneSelectConnect::create());
        game.advance(2);
    }

    DialogPayment* openPayment()
    {
        // A button of the menu rests for a second after each press.
        game.advance(1);
        game.click("coin");
        return game.waitForDialog<DialogPayment>();
    }

    Game game{{.server = true}};
};

TEST_F(OnlineMenuServicesTest, APaymentOffersTheExchangeOnceAndTheExchangeRollsThePoints)
{
    enterMenu();
    game.screenshot("online-menu");

    // Closed without paying: no question.
    openPayment();
    game.press(KeyCode::KEY_ESCAPE);
    // The exchange question would be a dialog as well, so getting past this wait shows that none
    // came up.
    game.waitUntilNoDialog();

    // Handing over the address skips the web view. The first box tells of the purchase; the
    // question about the exchange follows once Enter has closed it.
    openPayment()->onPageFinished(kPaid);
    game.waitForDialog<DialogMessage>();
    game.press(KeyCode::KEY_ENTER);
    auto* question = game.waitForDialog<DialogMessage>();
    EXPECT_EQ(game.text("text"), "Exchange your coins for points now?");
    EXPECT_EQ(MemberState::coins.toInt(), 350);
    EXPECT_FALSE(MemberState::paymentDone) << "the question is asked once";
    game.click(question->getChildByName("cancel"));
    game.waitUntilNoDialog();

    // A purchase not yet answered is forgotten by the next press of the button.
    MemberState::paymentDone = true;
    openPayment();
    EXPECT_FALSE(MemberState::paymentDone);
    // The press of the button has cleared the flag, so closing the page must bring no question
    // this time either.
    game.press(KeyCode::KEY_ESCAPE);
    game.waitUntilNoDialog();

    // A real purchase of a hundred coins through the stand-in's page, then an exchange of three hundred of them.
    game.standIn().members.update(standin::Members::kDemoId, [](standin::Member& demo) { demo.coins = 250; });
    auto* page = static_cast<ax::ui::WebView*>(openPayment()->getChildByName("mycard"));
    // The server holds 250 coins for the member, so buying 100 must come back as a balance of 350.
    page->loadURL(game.server().server().url("/payment/buy") + "?u=1001&coins=100");
    game.awaitUntil([&] { return game.dialog<DialogMessage>() != nullptr; }, 30);
    game.waitForDialog<DialogMessage>();
    EXPECT_EQ(game.text("text"), "You bought 100 coins. Thanks");
    EXPECT_EQ(MemberState::coins.toInt(), 350);
    game.press(KeyCode::KEY_ENTER);
    game.waitForDialog<DialogMessage>();
    // The first Enter closed the purchase box; this one says yes to the question, which opens the
    // exchange.
    game.press(KeyCode::KEY_ENTER);
    ASSERT_THAT(game.waitForDialog<DialogExchange>(), NotNull());
    game.awaitReplies();
    game.step();
    EXPECT_EQ(game.text("coinnow"), "350");
    // Choice 1 exchanges 300 coins: 350 - 300 leaves 50, and 33,000 points on top of 128,000 make
    // 161,000.
    game.dialog<DialogExchange>()->selectCoin(1);
    game.press(KeyCode::KEY_ENTER);
    game.waitForDialog<DialogMessage>();
    // Confirms the box that asks before exchanging; the request's reply is awaited after it.
    game.press(KeyCode::KEY_ENTER);
    game.awaitReplies();
    EXPECT_EQ(game.takeToast(), "Exchanged! You got 33000 points.");
    EXPECT_EQ(game.text("coinnow"), "50");
    EXPECT_EQ(game.text("pointnow"), "161,000");
    game.press(KeyCode::KEY_ESCAPE);
    game.waitUntilNoDialog();
    // The menu's own figure rolls up to the new value, so it is read after the roll has had time
    // to end.
    game.advance(1.5f);
    EXPECT_EQ(game.text("point"), "161,000");
}

TEST_F(OnlineMenuServicesTest, BackFromATableThePointReplyChangesOnlyWhatItGives)
{
    // The reply to U30 and the points expected after it. A success without a point element and a
    // refusal both leave 128000 alone, while a point that is not a number is read as 0 and does
    // overwrite it.
    const std::pair<std::string, int64_t> replies[] = {
        {standin::resultXml(), 128000},
        {standin::refusalXml("Busy"), 128000},
        {standin::resultXml("<point>none</point>"), 0},
    };
    for (const auto& [reply, points] : replies) {
        SCOPED_TRACE(reply);
        game.server().answer("U30", reply);
        // Points and flag are set anew in each turn, before the menu is entered, so no turn rests
        // on what the one before left.
        MemberState::points = 128000;
        OnlineState::returnedFromTable = true;
        enterMenu();
        game.awaitReplies();
        EXPECT_EQ(MemberState::points.toInt64(), points);
    }
    // Code -4 differs from the plain refusal above: it sends the player back to the welcome scene.
    game.server().answer("U30", standin::refusalXml("Signed in elsewhere", -4));
    OnlineState::returnedFromTable = true;
    enterMenu();
    game.awaitScene(SceneId::Welcome);
}

TEST_F(OnlineMenuServicesTest, TheServerCanTurnThePaymentPageOff)
{
    enterMenu();
    // A set bit turns its feature off. It is set with the menu already open, so the button has to
    // look at the mask when it is pressed.
    App::functionMask = static_cast<uint64_t>(Feature::Payment);
    // Set beforehand to show that the press forgets an old purchase even when no page opens.
    MemberState::paymentDone = true;
    game.click("coin");
    game.advance(1);
    EXPECT_THAT(game.dialog(), IsNull());
    EXPECT_FALSE(MemberState::paymentDone);

    game.click("exchange");
    ASSERT_THAT(game.waitForDialog<DialogExchange>(), NotNull()) << "exchanging needs no payment page";
    game.awaitReplies();
    game.press(KeyCode::KEY_ESCAPE);
    game.waitUntilNoDialog();
}

TEST_F(OnlineMenuServicesTest, TheLeaderboardButtonOpensTheOnlineBoards)
{
    enterMenu();
    game.click("leaderboard");
    auto* boards = game.waitForDialog<DialogLeaderBoard>();
    ASSERT_THAT(boards, NotNull());
    EXPECT_EQ(boards->kinds().front(), 11) << "the first of the online boards";
}

TEST_F(OnlineMenuServicesTest, TheRatingPromptComesASecondAfterAWinningSessionAndNotAgain)
{
    // The stored value is the time from which the prompt may come, not that of the last rating:
    // one second in the past makes it due.
    ProfileSqlite::getInstance()->setInt64("LastRate", Function::nowSeconds() - 1);
    TableValues::sessionNetPoints = 900;
    game.logIn();
    game.enter(SceneSelectConnect::create());
    game.advance(0.5f);
    EXPECT_THAT(game.dialog(), IsNull());
    // 0.5 + 0.6 gives 1.1 seconds since entry, so the two checks enclose the moment at one second.
    game.advance(0.6f);
    ASSERT_THAT(game.waitForDialog<DialogRating>(), NotNull());
    game.click("later");
    game.waitUntilNoDialog();

    // The win is set again so that the date alone can hold the prompt back.
    TableValues::sessionNetPoints = 900;
    game.enter(SceneSelectConnect::create());
    game.advance(2);
    EXPECT_THAT(game.dialog<DialogRating>(), IsNull()) << "the next day to ask is weeks away";
}

TEST_F(OnlineMenuServicesTest, BothSideMenusOpenTheNewsWhichIsAskedForOnce)
{
    // Shared by both menus. An ASSERT that fails in here leaves the lambda and not the test, which
    // then goes on.
    const auto chooseNews = [this] {
        game.click("setting");
        game.waitFor("menuPage");
        game.advance(1);
        game.click("item1004");
        ASSERT_THAT(game.waitForDialog<DialogNews>(), NotNull());
        game.awaitReplies();
        game.step();
        EXPECT_EQ(game.dialog<DialogNews>()->news().size(), 3u);
        game.press(KeyCode::KEY_ESCAPE);
        game.waitUntilNoDialog();
    };
    // The test waits straight for the login panel, so the welcome scene must find the agreement
    // already given.
    ProfileSqlite::getInstance()->setBool("UserAgreement", true);
    game.enter(SceneWelcome::create());
    game.waitFor("panel/loginacc");
    game.advance(1);
    chooseNews();

    enterMenu();
    chooseNews();
    // The list kept from the welcome scene's menu also serves the online one, although a login
    // lies between them.
    EXPECT_EQ(game.server().calls("U14").size(), 1u);
}

} // namespace
