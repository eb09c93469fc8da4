/*
 * Opens the dialogs that belong to the game table and checks what they show, what they change at
 * once and what they change only when confirmed. AtTable sets the static table and session values
 * afresh and collects the results: the online options add "note/password" to confirmed, and the
 * tile keyboard overwrites hand. A test that needs other values sets them before it opens the
 * dialog. The last three tests go through the languages with a new game for each, as the language
 * is given at construction.
 */
#include "dialogs/DialogMjKeyboard.h"
#include "dialogs/DialogOptionOffline.h"
#include "dialogs/DialogOptionOnline.h"
#include "dialogs/DialogPassword.h"
#include "dialogs/DialogSessionInfo.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/SessionSettings.h"
#include "foundation/core/Function.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/ui/Slider.h"
#include "support/game/Game.h"
#include "support/table/BareTable.h"
#include "table/TableValues.h"
#include "widgets/Buttons.h"

#include <fmt/format.h>

using Key = Journey::Key;
using testing::ElementsAre;

namespace {

// Being a Game itself, it lets a test call click(), text() and the rest directly. The constructor
// overwrites whatever an earlier test left in the static values, so tests may change them without
// putting them back.
struct AtTable : Game
{
    explicit AtTable(uint8_t language = Language::kEnglish) : Game({.language = language})
    {
        atlasGameItem.load("game/item");
        // Has to come before the assignments to TableValues, which a later reset could undo.
        resetTableValues();
        // 3725 seconds are 1 hour, 2 minutes and 5 seconds, so the offline options show a time
        // that starts with "1h ".
        TableValues::sessionStartTime = Function::nowSeconds() - 3725;
        TableValues::sessionNetPoints = -12345;
        SessionSettings::note = "Slow game";
        SessionSettings::password = "123";
        SessionSettings::ownIsMaster = SessionSettings::noteAllowed = SessionSettings::passwordAllowed = true;
        SessionSettings::newPasswordStyle = false;
    }
    // This body runs before the destructor of Game, so the atlas lets go of its pictures while the
    // game still stands.
    ~AtTable() { atlasGameItem.clear(); }

    void openOffline() { open(DialogOptionOffline::createDialog(scene())); }
    void openOnline()
    {
        open(DialogOptionOnline::createDialog(scene()))->onResult = [this](auto* dialog, DialogResult result) {
            // Only a confirmed dialog leaves an entry, so a cancel shows as a missing one.
            if (result == DialogResult::Confirm)
                confirmed.push_back(dialog->note + "/" + dialog->password);
        };
    }
    void openKeyboard()
    {
        // The tiles are stored whatever the result is, so a cancel shows as the hand that the
        // dialog reports then.
        open(DialogMjKeyboard::createDialog(scene()))->onResult = [this](auto*, DialogResult, const auto& tiles) {
            hand = tiles;
        };
    }
    void closeWith(Key key)
    {
        press(key);
        // Time for the dialog to finish closing, so that the next one does not open on top of it.
        advance(1);
    }
    void confirm()
    {
        click("ok");
        advance(1);
    }

    // Grows over all the dialogs of a test, so later expectations repeat the earlier entries.
    std::vector<std::string> confirmed;
    std::array<Tile, kHandSize> hand{};
};

} // namespace

TEST(OfflineOptions, SpeedAndSwapSwitchOutlastACancelButTheClothDoesNot)
{
    AtTable game;
    game.openOffline();
    EXPECT_EQ(game.text("option_point"), "-12,345");
    EXPECT_THAT(game.text("option_time"), testing::StartsWith("1h "));
    EXPECT_EQ(game.text("speed"), "Normal");
    const ax::Vec2 ball = game.centerOf(game.find("slider"));
    // The drag ends at the fastest speed, which is held as the factor 0.5: the shorter the steps,
    // the smaller the factor.
    game.drag(ball, ball + ax::Vec2(300, 0));
    EXPECT_EQ(game.text("speed"), "Fastest");
    game.click("skip");
    game.click("cloth3");
    // Escape cancels. The speed and the swap switch were applied as they were touched, so they
    // stay changed; the cloth is taken over only on confirming, so tableColor is still 1 and not
    // 3.
    game.closeWith(Key::KEY_ESCAPE);
    EXPECT_FLOAT_EQ(TableValues::stepTimeFactor, 0.5f);
    EXPECT_TRUE(TableValues::change3SkipOffer);
    EXPECT_EQ(TableValues::tableColor, 1);

    // Set while no dialog is open: the next one has to work out the slider's place from the
    // factor, here 40 percent for 1.1.
    TableValues::stepTimeFactor = 1.1f;
    game.openOffline();
    EXPECT_EQ(game.find<ax::ui::Slider>("slider")->getPercent(), 40);
    EXPECT_TRUE(game.find<CCheckBox>("skip")->isChecked());
}

TEST(OfflineOptions, StoresTheCheckedClothIfThereIsOne)
{
    AtTable game;
    // The cloths run from cloth0 to cloth4, so none matches 200, and the dialog has to open with a
    // stored value that it cannot show.
    TableValues::tableColor = 200;
    game.openOffline();
    game.click("cloth1");
    game.click("cloth3");
    game.confirm();
    EXPECT_EQ(Game::profile().getInt("TableColor"), 3);

    game.openOffline();
    // A click on the checked cloth takes its check away, so no cloth is chosen. Confirming then
    // keeps the stored 3 instead of writing a value for "none".
    game.click("cloth3");
    EXPECT_FALSE(game.find<CCheckBox>("cloth3")->isChecked());
    game.closeWith(Key::KEY_ENTER);
    EXPECT_EQ(TableValues::tableColor, 3);
}

// None of them but OK has an order of its own, so the keys walk OK first, then the others as they stand: the speed's
// arrows, the cloths from the left and the swap switch.
TEST(OfflineOptions, TheKeysWalkTheOptionsAsTheyStand)
{
    AtTable game;
    game.openOffline();
    // Returns the name of the widget that has the focus after the key, or "-" when nothing has it.
    const auto tap = [&](Key key) {
        game.hold(key, 0.1f);
        const ax::ui::Widget* widget = game.focused();
        if (!widget)
            return std::string("-");
        // A check box is two buttons, "off" and "on".
        return dynamic_cast<const CCheckBox*>(widget->getParent()) ? widget->getParent()->getName() : widget->getName();
    };
    std::vector<std::string> path;
    // There are nine stops, so the tenth tap shows that the walk starts over at OK.
    for (int taps = 0; taps < 10; ++taps)
        path.push_back(tap(Key::KEY_RIGHT_ARROW));
    EXPECT_THAT(path, ElementsAre("ok", "slider_prev", "slider_next", "cloth0", "cloth1", "cloth2", "cloth3", "cloth4",
                                  "skip", "ok"));
    // Up and Left both step back: from OK round to the swap switch, and from there to the last
    // cloth.
    EXPECT_EQ(tap(Key::KEY_UP_ARROW), "skip");
    EXPECT_EQ(tap(Key::KEY_LEFT_ARROW), "cloth4");

    // The arrow keeps the focus through its click.
    for (const char* expected : {"cloth3", "cloth2", "cloth1", "cloth0", "slider_next"})
        EXPECT_EQ(tap(Key::KEY_UP_ARROW), expected);
    // The five taps back have ended on slider_next, so Enter clicks that arrow and not OK: the
    // slider moves to 60 and the dialog stays open. That the next tap reaches slider_prev proves
    // the focus had not moved.
    game.hold(Key::KEY_ENTER, 0.1f);
    EXPECT_EQ(game.find<ax::ui::Slider>("slider")->getPercent(), 60);
    EXPECT_EQ(tap(Key::KEY_UP_ARROW), "slider_prev");
    EXPECT_TRUE(game.dialog<DialogOptionOffline>());
}

TEST(OnlineOptions, OnlyTheMasterEditsAndOnlyWhatTheServerAllows)
{
    AtTable game;
    // Types into both fields whether or not they may be edited, so a locked field shows as a text
    // without the 7.
    const auto typeIntoBothFields = [&] {
        game.openOnline();
        for (const char* field : {"note", "password"}) {
            game.click(field);
            game.type("7");
        }
        game.confirm();
    };
    // Confirming does not write back to SessionSettings, so each round starts from "Slow game" and
    // "123" again. In the third round passwordAllowed is still true; only the lost role of master
    // keeps the password at 123.
    typeIntoBothFields();
    SessionSettings::noteAllowed = false;
    typeIntoBothFields();
    SessionSettings::ownIsMaster = false;
    typeIntoBothFields();
    EXPECT_THAT(game.confirmed, ElementsAre("Slow game7/1237", "Slow game/1237", "Slow game/123"));
}

TEST(OnlineOptions, EnterInTheLastBoxConfirmsAndInTheNoteOnlyEndsTheTyping)
{
    AtTable game;
    game.openOnline();
    game.click("note");
    game.type("!");
    // The password box follows the note, so Enter here must not confirm yet.
    game.hold(Key::KEY_ENTER, 0.2f);
    game.advance(1);
    EXPECT_THAT(game.confirmed, testing::IsEmpty());
    game.click("password");
    game.type("4");
    game.hold(Key::KEY_ENTER, 0.2f);
    game.advance(1);
    EXPECT_THAT(game.confirmed, ElementsAre("Slow game!/1234"));

    // With the keypad, the note is the last box.
    SessionSettings::newPasswordStyle = true;
    game.openOnline();
    game.click("note");
    game.hold(Key::KEY_ENTER, 0.2f);
    game.advance(1);
    // The second entry has neither "!" nor "4": what was typed into the first dialog went only to
    // its result.
    EXPECT_THAT(game.confirmed, ElementsAre("Slow game!/1234", "Slow game/123"));
}

TEST(OnlineOptions, TakesThePasswordFromTheKeypadAndShowsItMasked)
{
    AtTable game;
    SessionSettings::newPasswordStyle = true;
    // Opens the keypad over the options, presses a single key and closes it again; the closing key
    // decides whether the input is dropped or taken.
    const auto useKeypad = [&](std::string_view key, Key closingKey) {
        game.click("keypad");
        game.waitForDialog<DialogPassword>();
        game.click(key);
        game.closeWith(closingKey);
    };
    game.openOnline();
    // Escape drops the 9, so the mask keeps the three stars of "123". The 4 entered with Enter
    // makes it four, and the confirmed "1234" shows that no 9 was left behind.
    useKeypad("key9", Key::KEY_ESCAPE);
    EXPECT_EQ(game.text("password"), "***");
    useKeypad("key4", Key::KEY_ENTER);
    EXPECT_EQ(game.text("password"), "****");
    game.confirm();

    game.openOnline();
    // Clearing and accepting gives an empty password. The label then shows the hint instead of
    // stars, and the result ends right after the slash.
    useKeypad("clear", Key::KEY_ENTER);
    EXPECT_EQ(game.text("password"), localized("opensession_hint_password"));
    game.confirm();
    EXPECT_THAT(game.confirmed, ElementsAre("Slow game/1234", "Slow game/"));
}

TEST(OnlineOptions, APasswordThatMayNotBeChangedStaysTheTables)
{
    AtTable game;
    SessionSettings::newPasswordStyle = true;
    SessionSettings::passwordAllowed = false;
    game.openOnline();
    // The label tells that the password cannot be set and shows no stars, yet confirming still
    // hands back the table's "123", so it is not wiped by someone who could not edit it.
    EXPECT_EQ(game.text("password"), localized("opensession_hint_nopassword"));
    game.confirm();
    EXPECT_THAT(game.confirmed, ElementsAre("Slow game/123"));
}

TEST(TileKeyboard, TakesNoMoreTilesThanASetHasOrAHandHolds)
{
    AtTable game;
    // Clicks without regard to the limits, so the clicks beyond them have to be ignored by the
    // keyboard.
    const auto enter = [&](int tile, int times) {
        while (times-- > 0)
            game.click("tile" + std::to_string(tile));
    };
    game.openKeyboard();
    // With nothing entered yet, clearing has to do nothing.
    game.click("clear");
    // Of the five clicks on 11 four count, and of the two on 61 one. Both on 53 count, and "clear"
    // then takes back only the last tile, which leaves 11 four times, 61 and 53. The places after
    // them stay 0.
    enter(11, 5);
    enter(61, 2);
    enter(53, 2);
    game.click("clear");
    game.confirm();
    EXPECT_EQ(game.hand, (std::array<Tile, kHandSize>{11, 11, 11, 11, 61, 53}));

    game.openKeyboard();
    // Twenty clicks, more than a hand holds. Tiles stand in the order of entry: 19, 21 and 35 take
    // the first twelve places and 41 the next ones, so a 41 in the last place means that no 52 was
    // let in.
    for (const int tile : {19, 21, 35, 41, 52})
        enter(tile, 4);
    game.screenshot("tile-keyboard");
    game.confirm();
    EXPECT_EQ(game.hand.back(), 41);

    game.openKeyboard();
    enter(11, 1);
    game.closeWith(Key::KEY_ESCAPE);
    // The hand held tiles from the confirmed dialog before, so the zeros come from the cancel,
    // which reports no tile although one was entered.
    EXPECT_THAT(game.hand, testing::Each(0));
}

TEST(TileKeyboard, KeepsTheComputersFromWinningForTodayOnly)
{
    AtTable game;
    // A day that has passed counts as none, so the box opens unchecked.
    TableValues::presetDay = "20200101";
    game.openKeyboard();
    EXPECT_FALSE(game.find<CCheckBox>("neverWin")->isChecked());
    game.click("neverWin");
    // The click stores today's date, such as "20240131", at once and without confirming; the
    // second click empties it.
    EXPECT_EQ(TableValues::presetDay, Function::formatTime("%Y%m%d"));
    game.click("neverWin");
    EXPECT_EQ(TableValues::presetDay, "");
}

TEST(TileKeyboard, WritesTheCaptionThatItHoldsMaskedInEachLanguage)
{
    const std::pair<uint8_t, std::string_view> captions[] = {{Language::kTraditionalChinese, "電腦永不胡牌"},
                                                             {Language::kSimplifiedChinese, "电脑永不胡牌"},
                                                             {Language::kEnglish, "Computers never win"}};
    for (const auto& [language, caption] : captions) {
        AtTable game(language);
        game.openKeyboard();
        EXPECT_EQ(game.text("neverWin/caption"), caption);
        // It cannot be read off the language files.
        for (const char* texts : {"zh_hant", "zh_hans", "en_us"}) {
            // Each caption is looked for in all three files, not only in that of its own language.
            const std::string file =
                ax::FileUtils::getInstance()->getStringFromFile(fmt::format("language/{}.json", texts));
            EXPECT_EQ(file.find(caption), std::string::npos) << texts;
        }
    }
}

TEST(TableInformation, WritesTheNumberAndTheWindsLargeAndWholeOnThePicture)
{
    for (const uint8_t language : {Language::kTraditionalChinese, Language::kSimplifiedChinese, Language::kEnglish}) {
        AtTable game(language);
        game.open(DialogSessionInfo::createDialog(
            game.scene(), {.sessionId = 127, .joinable = 1, .wind = 24, .ipWarning = 1, .tableKind = 3, .locked = 1}));
        const ax::Node* picture = game.find("table");
        EXPECT_FLOAT_EQ(picture->getScale(), 1.8f);
        EXPECT_EQ(picture->getPosition(), ax::Vec2(134, 467));
        // The labels' boxes are measured in the picture's own coordinates, so its unscaled size is
        // the right frame, and the scale of 1.8 plays no part.
        const ax::Rect inside(ax::Vec2::ZERO, picture->getContentSize());

        const auto* number = game.find<ax::Label>("number");
        EXPECT_EQ(number->getString(), "127");
        // The exact size shows that no language had its text shrunk to fit. The plus makes the
        // uint8_t print as a number and not as a character.
        EXPECT_FLOAT_EQ(number->getLayout().getFontSize(), 40) << +language;
        const auto* winds = game.find<ax::Label>("winds");
        // The wind value 24 given above has to come out as the pair of home1 and home3, in that
        // order.
        EXPECT_EQ(winds->getString(), localized("game_homewind", localized("game_home1"), localized("game_home3")));
        EXPECT_FLOAT_EQ(winds->getLayout().getFontSize(), 22) << +language;
        // The intersection equals the box only if the whole box lies inside the picture.
        for (const ax::Rect& box : {number->getBoundingBox(), winds->getBoundingBox()})
            EXPECT_EQ(inside.intersection(box), box) << +language;
        EXPECT_FLOAT_EQ(number->getBoundingBox().intersection(winds->getBoundingBox()).size.height, 0) << +language;
        game.screenshot("table-information-" + std::to_string(language));
        EXPECT_THAT(game.takeMisses(), testing::IsEmpty());
    }
}

TEST(TableDialogs, HaveAllTheirPicturesAndTextsInEveryLanguage)
{
    for (const uint8_t language : {Language::kTraditionalChinese, Language::kSimplifiedChinese, Language::kEnglish}) {
        AtTable game(language);
        game.openOffline();
        game.screenshot("options-offline-" + std::to_string(language));
        game.confirm();
        // Changed only after the offline options have closed, so the online options are drawn in
        // their locked form, with the hint in place of a password. The constructor sets these
        // values back for the next language.
        SessionSettings::ownIsMaster = SessionSettings::passwordAllowed = false;
        SessionSettings::newPasswordStyle = true;
        game.openOnline();
        game.screenshot("options-online-" + std::to_string(language));
        game.confirm();
        game.openKeyboard();
        for (const char* tile : {"tile11", "tile11", "tile25", "tile53", "tile61"})
            game.click(tile);
        game.screenshot("tile-keyboard-" + std::to_string(language));
        // Asked after all three dialogs, so a miss in one of them fails that language.
        EXPECT_THAT(game.takeMisses(), testing::IsEmpty());
    }
}
