// The prize-exchange registration: its form, the points option, the questions before sending, the server's answer, and
// the online menu's button that leads to it.

#include "dialogs/DialogMessage.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "member/DialogRegister.h"
#include "platform/engine/ui/EditBox.h"
#include "scenes/SceneSelectConnect.h"
#include "support/game/Game.h"

using namespace testing;

namespace {

constexpr const char* kBoxes[] = {"name", "tel", "icno", "email", "address"};

class PrizeRegistration : public Test
{
protected:
    PrizeRegistration() { game.logIn(); }

    void open()
    {
        auto* dialog = DialogRegister::createDialog(game.scene());
        // The results are kept in the fixture, so they can still be compared once the dialog has
        // closed.
        dialog->onResult = [this](DialogRegister*, DialogResult result) { results.push_back(result); };
        game.open(dialog);
    }

    ax::ui::EditBox* box(std::string_view name)
    {
        return game.find<ax::ui::EditBox>("registerDialog/" + std::string(name));
    }

    // Tab ends the typing without sending the form, which Enter in the last box would do.
    void typeInto(std::string_view name, std::string_view text)
    {
        game.click(box(name));
        game.step();
        game.type(text);
        game.press(ax::EventKeyboard::KeyCode::KEY_TAB);
    }

    void tickPoints() { game.click("registerDialog/point"); }

    /// Answers the question that OK asks, and gives its text.
    std::string answerQuestion(bool yes)
    {
        // The reference keeps the closed question alive, so that isRunning can still be asked of
        // it below.
        const ax::RefPtr<DialogMessage> question = game.waitForDialog<DialogMessage>();
        std::string text = game.texts(question->getChildByName("text")).at(0);
        game.click(question->getChildByName(yes ? "ok" : "cancel"));
        // Waits for this one question to go, not for an empty screen: after a "no" the
        // registration is still open beneath it.
        game.waitUntil([&] { return !question->isRunning(); });
        return text;
    }

    std::vector<standin::ApiCall> sent() { return game.server().calls("U29"); }

    /// Sends the registration for points, whose answer then waits for `releaseDelayed`.
    void sendWithAnswerHeld()
    {
        game.server().holdBack("U29");
        open();
        tickPoints();
        game.click("registerDialog/ok");
        answerQuestion(true);
        // Returns once the request has reached the server, so that a later releaseDelayed has an
        // answer to let go.
        game.awaitUntil([this] { return !sent().empty(); });
    }

    Game game{{.server = true}};
    std::vector<DialogResult> results;
};

} // namespace

// The option is ticked, unticked and ticked again. "Lin" is put aside by the first tick, "Chen" is
// typed meanwhile and lost at the untick, and the last tick leaves the boxes empty for sending,
// with type "1".
TEST_F(PrizeRegistration, ThePointsOptionPutsTheTypedTextsAsideAndSendsNone)
{
    open();
    typeInto("name", "Lin");
    typeInto("email", "lin@example.com");
    tickPoints();
    EXPECT_EQ(box("name")->getText(), "");
    EXPECT_EQ(box("email")->getPlaceHolder(), localized("register_noneed"));
    typeInto("name", "Chen");
    tickPoints();
    // Unticking brings back what was put aside, over what was typed since.
    EXPECT_EQ(box("name")->getText(), "Lin");
    EXPECT_EQ(box("email")->getText(), "lin@example.com");
    EXPECT_EQ(box("email")->getPlaceHolder(), "");

    tickPoints();
    game.screenshot("prize-registration-points");
    game.click("registerDialog/ok");
    EXPECT_EQ(answerQuestion(true), localized("register_confirmexchange"));
    game.awaitReplies();
    ASSERT_THAT(sent(), SizeIs(1));
    EXPECT_EQ(sent()[0].text("type"), "1");
    for (const char* field : kBoxes)
        EXPECT_EQ(sent()[0].text(field), "") << field;
    EXPECT_EQ(game.takeToast(), "Your registration is in.");
    game.waitUntilNoDialog();
    EXPECT_THAT(results, ElementsAre(DialogResult::Confirm));
}

TEST_F(PrizeRegistration, EnterTwiceInTheLastBoxAsksAndWaitsForTheAnswer)
{
    open();
    tickPoints();
    game.click(box("address"));
    game.step();
    // The first Enter ends the typing and sends the form, whose question the second finds coming in.
    game.press(ax::EventKeyboard::KeyCode::KEY_ENTER);
    // Taken without waiting, as the second Enter has to arrive while the question is still coming
    // in.
    const ax::RefPtr<DialogMessage> question = game.dialog<DialogMessage>();
    ASSERT_TRUE(question && question->isComingIn());
    game.press(ax::EventKeyboard::KeyCode::KEY_ENTER);
    // Gives a wrongly accepted Enter the time to close the question or to send the form.
    game.advance(1);
    EXPECT_EQ(game.dialog(), question.get());
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_EQ(answerQuestion(false), localized("register_confirmexchange"));
    game.advance(1);
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_THAT(results, IsEmpty());
}

TEST_F(PrizeRegistration, AnEmptyBoxIsFlaggedAndBlanksAreSentAsTyped)
{
    open();
    // Two blanks count as filled, so the name passes the check and the address is the first box
    // found empty.
    typeInto("name", "  ");
    typeInto("tel", "0912 345 678");
    game.click("registerDialog/ok");
    game.advance(0.6f);
    // The address comes before the e-mail and the ID card, and no question is asked.
    EXPECT_THAT(box("address")->getChildByName("flag"), NotNull());
    EXPECT_THAT(box("email")->getChildByName("flag"), IsNull());
    EXPECT_THAT(game.dialog<DialogMessage>(), IsNull());

    typeInto("address", "1 Jade Road, Taipei");
    typeInto("email", "lin@example.com");
    typeInto("icno", "A123456789");
    game.screenshot("prize-registration-form");
    game.click("registerDialog/ok");
    // Without the points option the question is another one. Saying no keeps the typed texts, so
    // the next OK sends the same form, and the single call found below shows that the "no" sent
    // nothing.
    EXPECT_EQ(answerQuestion(false), localized("register_confirmsend"));
    game.click("registerDialog/ok");
    answerQuestion(true);
    game.awaitReplies();

    const std::vector<standin::ApiCall> calls = sent();
    ASSERT_THAT(calls, SizeIs(1));
    const standin::ApiCall& call = calls[0];
    EXPECT_EQ(call.text("type"), "0");
    EXPECT_EQ(call.text("name"), "  ");
    EXPECT_EQ(call.text("tel"), "0912 345 678");
    EXPECT_EQ(call.text("address"), "1 Jade Road, Taipei");
    EXPECT_EQ(call.text("email"), "lin@example.com");
    EXPECT_EQ(call.text("icno"), "A123456789");
}

TEST_F(PrizeRegistration, ARefusalShowsTheServersWordsAndKeepsTheForm)
{
    game.server().answer("U29", standin::refusalXml("Registration is closed."));
    open();
    tickPoints();
    game.click("registerDialog/ok");
    answerQuestion(true);
    game.awaitReplies();
    EXPECT_EQ(game.takeToast(), "Registration is closed.");
    EXPECT_THAT(game.dialog<DialogRegister>(), NotNull());
    // A refusal reports no result. The one result comes from Escape afterwards, as a Cancel.
    EXPECT_THAT(results, IsEmpty());
    game.press(ax::EventKeyboard::KeyCode::KEY_ESCAPE);
    game.waitUntilNoDialog();
    EXPECT_THAT(results, ElementsAre(DialogResult::Cancel));
}

TEST(PrizeRegistrationButton, IsThereUntilTheRegistrationIsDone)
{
    Game game({.server = true});
    // The prompt has to be set at the server before the log-in that brings it to MemberState. The
    // fixture logs in while it is constructed, so this test makes its own Game.
    game.standIn().members.update(standin::Members::kDemoId, [](standin::Member& demo) { demo.registerPrompt = true; });
    game.logIn();
    ASSERT_TRUE(MemberState::registerPrompt);
    game.enter(SceneSelectConnect::create());
    game.advance(2);
    game.screenshot("online-menu-prize");

    // A cancelled registration leaves the button.
    game.click("actionregister");
    game.waitForDialog<DialogRegister>();
    game.click("registerDialog/cancel");
    game.waitUntilNoDialog();
    EXPECT_THAT(game.find("actionregister"), NotNull());

    game.advance(1);
    game.click("actionregister");
    game.waitForDialog<DialogRegister>();
    game.click("registerDialog/point");
    game.click("registerDialog/ok");
    game.click(game.waitForDialog<DialogMessage>()->getChildByName("ok"));
    game.awaitReplies();
    game.waitUntilNoDialog();
    EXPECT_THAT(game.find("actionregister"), IsNull());
    EXPECT_FALSE(MemberState::registerPrompt);

    // A newly made menu shows that the button stays away for good and was not just taken off the
    // old scene.
    game.enter(SceneSelectConnect::create());
    game.advance(2);
    EXPECT_THAT(game.find("actionregister"), IsNull());
}

TEST_F(PrizeRegistration, AnAnswerAfterTheDialogAndTheSceneAreGoneStillEndsTheOffer)
{
    // Set by hand, so that the false at the end has to come from the late answer.
    MemberState::registerPrompt = true;
    sendWithAnswerHeld();
    game.press(ax::EventKeyboard::KeyCode::KEY_ESCAPE);
    game.waitUntilNoDialog();
    game.enter(SceneSelectConnect::create());
    game.server().server().releaseDelayed();
    game.awaitReplies();
    game.advance(3);
    EXPECT_FALSE(MemberState::registerPrompt);
    // The dialog has already reported Cancel on Escape, and the late answer must not add a
    // Confirm.
    EXPECT_THAT(results, ElementsAre(DialogResult::Cancel));
}

TEST_F(PrizeRegistration, AQuestionAskedAgainClosesWhenTheFirstAnswerClosesTheDialog)
{
    sendWithAnswerHeld();
    game.click("registerDialog/ok");
    const ax::RefPtr<DialogMessage> again = game.waitForDialog<DialogMessage>();
    // Lifts the hold as well as releasing the first answer, so that a second request would not be
    // left waiting.
    game.server().holdBack("U29", false);
    game.server().server().releaseDelayed();
    game.awaitReplies();
    EXPECT_THAT(results, ElementsAre(DialogResult::Confirm));
    EXPECT_FALSE(again->isShown());
    // Should the question still stand, pressing its OK brings out whether it would send a second
    // time, which the count of calls then shows.
    if (again->isShown())
        game.click(again->getChildByName("ok"));
    game.awaitReplies();
    EXPECT_EQ(sent().size(), 1u);
}
