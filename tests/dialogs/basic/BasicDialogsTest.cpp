/*
 * Operates the message box, the text input and the password keypad as a player would, by clicks
 * and keys, and checks what each reports when it closes. In the first fixture, show hooks a
 * recorder to the dialog before opening it, and expectClosedWith waits for the dialog to go and
 * compares the record. The second fixture runs once for each of three languages and takes pictures
 * instead; it fails when a frame or a text was logged as missing.
 */
#include "dialogs/DialogInput.h"
#include "dialogs/DialogMessage.h"
#include "dialogs/DialogPassword.h"
#include "foundation/Language.h"
#include "platform/engine/text/Label.h"
#include "standin/WebServer.h"
#include "support/game/Game.h"

#include <fmt/format.h>

namespace {

using enum DialogResult;
using Report = std::pair<DialogResult, std::string>;

struct BasicDialogsTest : testing::Test
{
    Game game;

    template <class Dialog>
    Dialog* show(Dialog* dialog)
    {
        // Takes the text as a pack because some dialogs report just a result and others a text
        // with it; with no text the string is empty. It is set before the dialog opens, so no
        // early result is lost.
        dialog->onResult = [this](Dialog*, DialogResult result, auto... text) {
            reports.emplace_back(result, std::string(text...));
        };
        return game.open(dialog);
    }

    void expectClosedWith(DialogResult result, const std::string& text = "")
    {
        game.waitUntilGone("ok", 0.5f);
        // Comparing the whole list makes a second report fail as much as a wrong one. The exchange
        // empties the list, so that the next dialog in the same test starts afresh.
        EXPECT_EQ(std::exchange(reports, {}), std::vector{Report(result, text)});
    }

    std::vector<Report> reports;
};

TEST_F(BasicDialogsTest, TheMessageBoxHasTheButtonsAskedFor)
{
    show(DialogMessage::createDialog(game.scene(), DialogMessage::kOk, "Notice", "The table is full."));
    // A single button stands in the middle of the screen.
    EXPECT_FLOAT_EQ(game.centerOf(game.find("ok")).x, 640);
    EXPECT_EQ(game.find("cancel"), nullptr);
    // A short text is centred, so its line starts well inside the label; the long text below is
    // set from the left edge.
    EXPECT_GT(game.find<ax::Label>("text")->getLayout().getLines().front().left, 100);
    // Escape cancels even though the box has no cancel button.
    game.press(KeyCode::KEY_ESCAPE);
    expectClosedWith(Cancel);

    App::loadLanguage(Language::kTraditionalChinese);
    App::loadLocaleAtlas();
    show(DialogMessage::createDialog(game.scene(), DialogMessage::kAgree | DialogMessage::kDisagree, "服務條款",
                                     "牌局還沒有結束，現在離開將由電腦代打，並照常結算這一局的輸贏。\n確定要離開嗎？"));
    game.screenshot("message-box");
    // Agree and disagree take the places of "ok" and "cancel": the nodes keep these names and the
    // tag tells which button was asked for. The result is an ordinary Confirm all the same.
    EXPECT_EQ(game.find("ok")->getTag(), DialogMessage::kAgree);
    EXPECT_EQ(game.find("cancel")->getTag(), DialogMessage::kDisagree);
    EXPECT_EQ(game.find<ax::Label>("text")->getLayout().getLines().back().left, 0);
    game.click("ok");
    expectClosedWith(Confirm);
}

TEST_F(BasicDialogsTest, ADelayHoldsAButtonButNotTheKeys)
{
    for (const bool byKey : {false, true}) {
        DialogMessage* box =
            DialogMessage::createDialog(game.scene(), DialogMessage::kOk, "Notice", "Please read this.");
        box->setButtonDelay(DialogMessage::kOk, 3);
        // This box has no such button; a delay for it must change nothing.
        box->setButtonDelay(DialogMessage::kDisagree, 3);
        show(box);
        // The click comes during the delay and must be ignored. After that, one round confirms at
        // once by key and the other waits for "sweep" to go before clicking again.
        game.click("ok");
        EXPECT_TRUE(reports.empty());
        if (byKey) {
            game.press(KeyCode::KEY_ENTER);
        } else {
            game.advance(1.5f);
            game.screenshot("message-box-delay");
            game.waitUntilGone("sweep", 1.2f);
            game.click("ok");
        }
        expectClosedWith(Confirm);
    }
}

TEST_F(BasicDialogsTest, TheMessageBoxShowsAPictureFromTheWeb)
{
    standin::WebServer server;
    DialogMessage* box = DialogMessage::createDialog(game.scene(), DialogMessage::kOk);
    box->setImage(server.serveFile("/news.jpg", std::string(App::getFileData("bg", "splash.jpg").text())));
    show(box);
    // The picture comes over the network, so the node "picture" stands empty until the reply has
    // been turned into a child.
    game.awaitUntil([&] { return game.find("picture")->getChildrenCount() > 0; });
    game.screenshot("message-box-picture");
    game.click("ok");
    expectClosedWith(Confirm);
}

TEST_F(BasicDialogsTest, TheTextInputConfirmsWhatIsInItsBox)
{
    for (const bool confirms : {true, false}) {
        show(DialogInput::createDialog(game.scene(), "Your nickname", "Mei"));
        game.click("input");
        // The typing must go behind "Mei", so the cursor is sent to the end first.
        game.press(KeyCode::KEY_END);
        game.type(" 小美 ");
        game.screenshot("text-input");
        game.click(confirms ? "ok" : "cancel");
        // The spaces around the typed name are kept as they are. A cancelled input reports an
        // empty text, not what was in the box.
        expectClosedWith(confirms ? Confirm : Cancel, confirms ? "Mei 小美 " : "");
    }
}

// Enter in the box ends the typing and confirms, once however long it is held; Escape there only ends the typing.
TEST_F(BasicDialogsTest, EnterInTheTextInputsBoxConfirmsIt)
{
    show(DialogInput::createDialog(game.scene(), "Your nickname", ""));
    game.click("input");
    game.type("Mei");
    game.press(KeyCode::KEY_ESCAPE);
    game.advance(0.5f);
    EXPECT_TRUE(reports.empty());
    game.click("input");
    game.press(KeyCode::KEY_END);
    game.type("!");
    // Held long enough for the key to repeat; expectClosedWith then accepts just one report.
    game.hold(KeyCode::KEY_ENTER, 0.7f);
    expectClosedWith(Confirm, "Mei!");
}

TEST_F(BasicDialogsTest, TheKeypadTakesItsKeysAndTheKeyboards)
{
    show(DialogPassword::createDialog(game.scene(), "Table password", "99"));
    game.click("clear");
    // The number is already empty here, and a backspace must leave it so.
    game.click("backspace");
    EXPECT_EQ(game.text("number"), "");
    for (const char* key : {"key0", "key7", "key1", "backspace"})
        game.click(key);
    for (const KeyCode key : {KeyCode::KEY_9, KeyCode::KEY_0, KeyCode::KEY_9, KeyCode::KEY_DELETE})
        game.press(key);
    // The buttons leave 07, for the 1 is taken back; the keys add 9, 0 and 9, and Delete takes the
    // last one. That makes 0790, with its leading zero, shown as four stars.
    EXPECT_EQ(game.text("number"), "****");
    game.press(KeyCode::KEY_ENTER);
    expectClosedWith(Confirm, "0790");

    show(DialogPassword::createDialog(game.scene(), "", "123"));
    game.click("back");
    expectClosedWith(Cancel);
}

TEST_F(BasicDialogsTest, TheKeypadRefusesAnEleventhDigit)
{
    // Twelve digits are cut to the first ten on opening, so the keypad starts full and the next
    // key is refused.
    show(DialogPassword::createDialog(game.scene(), "Table password", "123456789012"));
    game.click("key5");
    game.advance(0.5f);
    EXPECT_EQ(game.text("warning"), "A password has at most 10 digits");
    game.screenshot("keypad");
    game.waitUntilGone("warning", 1.6f);
    game.click("ok");
    expectClosedWith(Confirm, "1234567890");
}

// For the eye: every text must fit its place in each language, and a frame or a text that is missing fails.
class BasicDialogLooks : public testing::TestWithParam<uint8_t>
{
protected:
    void shoot(std::string_view name)
    {
        game.advance(0.5f);
        game.screenshot(fmt::format("{}-{}", name, GetParam()));
    }

    // The parameter is already set when the fixture is built, so the game starts in the language
    // under test.
    Game game{{.language = GetParam()}};
};

TEST_P(BasicDialogLooks, TheMessageBoxTheTextInputAndTheKeypad)
{
    game.open(DialogMessage::createDialog(game.scene(), DialogMessage::kOk | DialogMessage::kCancel,
                                          localized("app_name"), localized("txt_exitappmsg")));
    shoot("message-box");
    game.press(KeyCode::KEY_ESCAPE);
    game.waitUntilNoDialog();

    game.open(DialogInput::createDialog(game.scene(), localized("title_nickname"), "阿美 Amy"));
    shoot("text-input");
    game.press(KeyCode::KEY_ESCAPE);
    game.waitUntilNoDialog();

    game.open(DialogPassword::createDialog(game.scene(), localized("lobby_password"), "1234567890"));
    // The number is full with ten digits, so this key brings up the warning and puts it into the
    // picture.
    game.click("key5");
    shoot("keypad");
    game.press(KeyCode::KEY_ESCAPE);
    game.waitUntilNoDialog();
    // Asked once at the end, so it covers all three dialogs of this language.
    EXPECT_THAT(game.takeMisses(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, BasicDialogLooks,
                         testing::Values(Language::kTraditionalChinese, Language::kSimplifiedChinese,
                                         Language::kEnglish));

} // namespace
