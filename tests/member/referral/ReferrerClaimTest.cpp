// The claim of referral bonuses: the slider and its steps, the one claim that OK sends however often it is pressed,
// what a granted claim adds online and offline, and a refusal that changes nothing.

#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "foundation/ProfileSqlite.h"
#include "member/DialogReferrerClaim.h"
#include "support/game/Game.h"
#include "widgets/CButton.h"

using namespace testing;
using KeyCode = ax::EventKeyboard::KeyCode;
using standin::resultXml;

namespace {

// One report of the dialog's onResult: how it closed, and the count left at that moment.
struct Outcome
{
    DialogResult result;
    int remaining;
};

// Opens the claim dialog directly, with no menu behind it, and collects every report in outcomes.
// A test can so tell a dialog that closed once from one that never closed or closed twice.
class ReferrerClaim : public Test
{
protected:
    void open(int claimable, int rate)
    {
        auto* dialog = DialogReferrerClaim::createDialog(game.scene(), claimable, rate);
        // Set before the dialog is opened, so no result can be missed. The remaining count is read
        // inside the callback, from the dialog that reports.
        dialog->onResult = [this](DialogReferrerClaim* closed, DialogResult result) {
            outcomes.push_back({result, closed->remainingCount()});
        };
        game.open(dialog);
    }

    bool okEnabled() { return game.find<CButton>("ok")->isEnabled(); }

    /// Waits for the toast, and tells whether it had the look of a failure.
    std::pair<std::string, bool> nextToast()
    {
        game.waitFor("__toast");
        // The look is read before takeToast, while the toast still stands.
        const bool failure = game.find("__toast/toast2") != nullptr;
        return {game.takeToast(), failure};
    }

    // The menus' question for the count goes out under the same name, with type 3. No menu is
    // entered here, so the list holds claims alone.
    std::vector<standin::ApiCall> claims() { return game.server().calls("U31"); }
    // The server's own total, to be compared with MemberState::points, which is the game's.
    int64_t demoPoints() { return game.standIn().members.find(standin::Members::kDemoId)->points; }

    Game game{{.server = true}};
    std::vector<Outcome> outcomes;
};

} // namespace

TEST_F(ReferrerClaim, TheStepsStayWithinTheClaimableAndShowThePointsAfter)
{
    MemberState::points = 12000;
    open(3, 100);
    game.screenshot("referrer-claim");
    EXPECT_EQ(game.text("remain"), "0");
    EXPECT_EQ(game.text("point"), "12,000");
    EXPECT_FALSE(okEnabled());
    game.click("minus");
    EXPECT_EQ(game.text("remain"), "0");
    // One press more than the three that are claimable: the fourth must change nothing. Three at a
    // rate of 100 make 12,000 + 300 = 12,300.
    for (int press = 0; press < 4; ++press)
        game.click("plus");
    EXPECT_EQ(game.text("remain"), "3");
    EXPECT_EQ(game.text("point"), "12,300");
    EXPECT_TRUE(okEnabled());
    game.click("minus");
    EXPECT_EQ(game.text("remain"), "2");
    EXPECT_EQ(game.text("point"), "12,200");
    game.screenshot("referrer-claim-two");
}

TEST_F(ReferrerClaim, TheKeysStartAtOkAndComeToTheSlidersArrowsAfterTheNumberedButtons)
{
    open(3, 100);
    // OK is disabled at a count of zero, so one friend is chosen before the keys are tried.
    game.click("plus");
    // Six stops and seven entries: the last is "ok" again, which shows that the path closes into a
    // ring.
    const std::vector<std::string> path = game.focusPath(ax::EventKeyboard::KeyCode::KEY_RIGHT_ARROW, 7);
    EXPECT_THAT(path, ElementsAre("ok", "cancel", "plus", "minus", "slider_prev", "slider_next", "ok"));
}

TEST_F(ReferrerClaim, ADoubleClickSendsOneClaimAndTheAnswerTellsWhatIsLeft)
{
    game.logIn();
    const int64_t before = demoPoints();
    game.standIn().referrals.update([](standin::ReferralRecord& record) { record.waiting = 3; });
    open(3, 100);
    game.click("plus");
    game.click("plus");
    // With the reply held back, all the presses below fall into the time between the claim and its
    // answer.
    game.server().holdBack("U31");
    game.click("ok");
    game.click("ok");
    game.press(KeyCode::KEY_ENTER);
    // Nothing closes it before the answer.
    game.press(KeyCode::KEY_ESCAPE);
    game.click("cancel");
    game.awaitUntil([this] { return !claims().empty(); });
    // Time for a second claim to arrive, if one had been sent; the empty outcomes then show that
    // neither Escape nor Cancel closed the dialog.
    game.advance(0.5f);
    EXPECT_THAT(outcomes, IsEmpty());
    game.server().holdBack("U31", false);
    game.server().server().releaseDelayed();
    game.awaitReplies();

    ASSERT_THAT(claims(), SizeIs(1));
    EXPECT_EQ(claims()[0].text("type"), "5");
    // In a claim, rid carries the number of friends taken, where the menus' question puts the
    // code.
    EXPECT_EQ(claims()[0].text("rid"), "2");
    ASSERT_THAT(outcomes, SizeIs(1));
    EXPECT_EQ(outcomes[0].result, DialogResult::Confirm);
    EXPECT_EQ(outcomes[0].remaining, 1);
    // The server's total, with two friends at 100.
    EXPECT_EQ(demoPoints(), before + 200);
    EXPECT_EQ(MemberState::points.toInt64(), before + 200);
    EXPECT_EQ(nextToast(), std::pair(localized("referrer_success", 200), false));
    game.waitUntilNoDialog();
}

TEST_F(ReferrerClaim, OfflineTheAddedPointsGoToTheProfileInTheOrderOfTheReply)
{
    struct Case
    {
        const char* reply;
        int64_t points;
    };
    // An addpoint is added to the profile's 10000, not to a point that came before it: the second
    // case gives 10150 and not 927. A point that comes last replaces the total in memory, but the
    // profile still gets only the addition.
    const Case cases[] = {
        {"<addpoint>150</addpoint><redeem>0</redeem>", 10150},
        {"<point>777</point><addpoint>150</addpoint>", 10150},
        {"<addpoint>150</addpoint><point>777</point>", 777},
    };
    for (const Case& claim : cases) {
        // Set anew for each case, since the case before has left 10150 there.
        Game::profile().setInt64("Games_Point", 10000);
        game.server().answer("U31", resultXml(claim.reply));
        open(3, 50);
        // One friend at a rate of 50 would make 50, yet 150 is added: the reply's amount counts,
        // not the dialog's own sum.
        game.click("plus");
        game.click("ok");
        game.awaitReplies();
        game.waitUntilNoDialog();
        EXPECT_EQ(MemberState::points.toInt64(), claim.points) << claim.reply;
        EXPECT_EQ(Game::profile().getInt64("Games_Point"), 10150) << claim.reply;
    }
    EXPECT_THAT(outcomes, Each(Field(&Outcome::result, DialogResult::Confirm)));
}

TEST_F(ReferrerClaim, ARefusalShowsAFailureAndReportsThatNothingChanged)
{
    game.logIn();
    const int64_t before = demoPoints();
    // The server has one bonus waiting while the dialog is told of three, so a claim for two
    // passes the slider and is refused by the server.
    game.standIn().referrals.update([](standin::ReferralRecord& record) { record.waiting = 1; });
    open(3, 100);
    game.click("plus");
    game.click("plus");
    game.click("ok");
    game.awaitReplies();
    const auto [refusal, refusalFailed] = nextToast();
    EXPECT_EQ(refusal, "There is nothing to claim.");
    EXPECT_TRUE(refusalFailed);

    // A server that cannot be reached has no message of its own.
    game.server().misbehave("U31", {.status = 500});
    open(3, 100);
    game.click("plus");
    game.press(KeyCode::KEY_ENTER);
    game.awaitReplies();
    EXPECT_EQ(nextToast(), std::pair(localized("error_networkfailed"), true));

    // Both failures close the dialog as Cancel does, so an opener that acts on Confirm alone
    // leaves its count as it was.
    EXPECT_THAT(outcomes, ElementsAre(Field(&Outcome::result, DialogResult::Cancel),
                                      Field(&Outcome::result, DialogResult::Cancel)));
    EXPECT_EQ(MemberState::points.toInt64(), before);
    EXPECT_EQ(demoPoints(), before);
}

TEST_F(ReferrerClaim, WithNothingToClaimOnlyCancelCloses)
{
    open(0, 100);
    game.click("plus");
    // Enter would send the claim if OK were enabled; here it must neither send nor close.
    game.press(KeyCode::KEY_ENTER);
    EXPECT_FALSE(okEnabled());
    EXPECT_THAT(claims(), IsEmpty());
    game.press(KeyCode::KEY_DELETE);
    game.waitUntilNoDialog();
    // A single outcome, from the Delete key, proves that the Enter before it closed nothing.
    ASSERT_THAT(outcomes, SizeIs(1));
    EXPECT_EQ(outcomes[0].result, DialogResult::Cancel);
}
