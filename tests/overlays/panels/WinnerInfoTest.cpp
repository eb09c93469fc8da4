/*
 * Opens the result panel from an encoded result message and checks what it shows and which answer
 * it posts. WonHand prepares two matching sources: the four players' hands, set directly on the
 * panel, and a GameMsgResult that open turns into the message text. Tests alter either one before
 * opening. Each panel runs a countdown, and a button or the end of that countdown leads to a
 * single ResultAnswered event. Opening again replaces the panel while the old one is still
 * leaving.
 */
#include "overlays/WinnerInfo.h"

#include "overlays/SendText.h"
#include "overlays/Wallpaper.h"
#include "overlays/panels/Seated.h"
#include "rules/GameMsg.h"

#include <gmock/gmock.h>

namespace {

using enum Pattern;
using Events = std::vector<PostedEvent>;

// The first number is 1 when the player leaves the table and 0 when the game goes on. The second
// is 1 when a button was pressed and 0 when the countdown ran out.
constexpr PostedEvent kReady{TableEvent::ResultAnswered, 0, 1};
constexpr PostedEvent kExit{TableEvent::ResultAnswered, 1, 1};
constexpr PostedEvent kTimeOut{TableEvent::ResultAnswered, 0, 0};

/// The own player has won on the opposite player's tile.
struct WonHand : BareTable
{
    explicit WonHand(uint8_t language = Language::kEnglish) : BareTable(language), panel(node())
    {
        using enum MeldKind;
        // In each hand slot 0 holds 0, then come the tiles of the melds in the order of their
        // kinds, then the rest. A kong takes four tiles and the other melds three, so the own
        // player has 3 + 4 + 11 = 18. Changing a meld kind without its tiles shifts the boundaries
        // of everything after it.
        panel.players = {{
            {0,
             kOwn,
             0,
             2,
             51200,
             {Chow, ConcealedKong},
             {61, 65},
             {0, 11, 12, 13, 19, 19, 19, 19, 12, 12, 13, 13, 14, 14, 15, 16, 17, 17, 17},
             localized("nickname2")},
            {1,
             kRight,
             0,
             4,
             9000,
             {},
             {},
             {0, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31, 32, 33, 41, 41, 52, 53},
             localized("nickname4")},
            {2,
             kOpposite,
             0,
             6,
             800,
             {ExposedKong},
             {62, 63, 68},
             {0, 17, 17, 17, 17, 34, 35, 36, 37, 38, 39, 42, 42, 43, 43, 44, 51, 51},
             localized("nickname6")},
            {3,
             kComputer,
             0,
             8,
             20000,
             {Pong, Chow},
             {64},
             {0, 52, 52, 52, 21, 22, 23, 25, 26, 27, 31, 31, 35, 36, 37, 44, 44},
             localized("nickname8")},
        }};
        result.seconds = 10;
        // Deliberately not sorted by value, so that the panel's own ordering can be seen. The
        // values add up to 1 + 6 + 1 + 2 = 10.
        result.patterns = {{Dealer, 1}, {FullFlush, 6}, {Spring, 1}, {ThreeConcealedPongs, 2}};
        // Amounts carry no sign here: the winner and the discarder both have 1200, and the panel
        // derives plus or minus from the role.
        result.players = {{{kOwn, ResultRole::WonOnDiscard, 1200, 51200},
                           {kRight, ResultRole::Uninvolved, 0, 9000},
                           {kOpposite, ResultRole::Discarder, 1200, 800},
                           {kComputer, ResultRole::Uninvolved, 0, 20000}}};
    }

    void open() { panel.showWinner(result.build()); }

    WinnerInfo panel;
    GameMsgResult result;
};

TEST(ResultPanel, ListsThePatternsByFallingTaiAndThePayerFirst)
{
    WonHand table;
    table.open();
    table.advance(3);

    EXPECT_EQ(textOf(table, "winnneraddpoint"), "+1,200");
    EXPECT_EQ(textOf(table, "winnnerpoint"), "Points: 51,200");
    EXPECT_EQ(textOf(table, "totaltai"), "10");
    EXPECT_EQ(textOf(table, "pattern0/name"), "Full Flush");
    // By falling value the order is 6, 2, 1, 1, so the second line is Three Concealed Pongs
    // although it came last in the message.
    EXPECT_EQ(textOf(table, "pattern1/tai"), "2");
    EXPECT_EQ(textOf(table, "player_30/change"), "-1,200");
    EXPECT_EQ(textOf(table, "player_20/change"), "0");
    // The payer is placed above and further left than the uninvolved player, even though that
    // player comes first in the message.
    EXPECT_NEAR(table.find("player_30")->getLeft(), 0, 0.1);
    EXPECT_NEAR(table.find("player_20")->getLeft(), 30, 0.1);
    EXPECT_GT(table.find("player_30")->getY(), table.find("player_20")->getY());
    // The winner has a place of their own and is not repeated among the other players' rows.
    EXPECT_FALSE(table.find("player_1"));
    EXPECT_FALSE(table.find("winnnertax"));
}

TEST(ResultPanel, MarksTheKongThatWasRobbed)
{
    for (bool robbed : {false, true}) {
        WonHand table;
        if (robbed)
            table.result.patterns.push_back({RobbedKong, 1});
        table.open();
        const auto& tiles = table.find("player_30/hand")->getChildren();
        // The discarder's hand contains an exposed kong. Exactly one of its tiles turns red, and
        // only when the patterns include the robbed kong.
        EXPECT_EQ(std::ranges::count(tiles, ax::Color3B::RED, &ax::Node::getColor), robbed ? 1 : 0);
    }
}

TEST(ResultPanel, AnswersOnceWhateverFollows)
{
    const struct
    {
        // A null button stands for pressing nothing, so the countdown gives the answer.
        const char* button;
        PostedEvent answer;
    } cases[] = {{"readybutton", kReady}, {"exitbutton", kExit}, {nullptr, kTimeOut}};
    for (const auto& [button, answer] : cases) {
        WonHand table;
        table.open();
        table.advance(9.5f);
        // Half a second is left of ten, and the countdown rounds it up to 1.
        EXPECT_EQ(textOf(table, "winnnercountdown"), "1");
        if (button)
            table.click(button);
        // Passes the ten seconds, so the countdown would end now if it were still running. The
        // clicks that follow try both buttons as well, and still one event may be posted.
        table.advance(0.6f);
        table.click("readybutton");
        table.click("exitbutton");
        table.waitUntilGone("winner", 2);
        EXPECT_EQ(table.takeEvents(), Events{answer});
    }
}

TEST(ResultPanel, OnlineTheExitWaitsForAConfirmationThatMayComeTooLate)
{
    WonHand table;
    OnlineState::offlineMode = false;
    std::function<void()> confirm;
    // Stores the callback instead of opening a dialog, which lets the test decide when the
    // confirmation arrives.
    table.panel.confirmExit = [&](std::function<void()> leave) -> BaseDialog* {
        confirm = std::move(leave);
        return nullptr;
    };
    table.open();
    table.click("exitbutton");
    // The unanswered question does not stop the countdown, so the panel closes by time.
    table.waitUntilGone("winner", 12);
    EXPECT_EQ(table.takeEvents(), Events{kTimeOut});

    table.open();
    // This callback belongs to the panel that has already answered, so it must not close the new
    // one. The click that follows stores a new callback, and only that one leads to the exit.
    confirm();
    table.click("exitbutton");
    EXPECT_EQ(table.takeEvents(), Events{});
    confirm();
    EXPECT_EQ(table.takeEvents(), Events{kExit});
}

TEST(ResultPanel, ANewPanelGetsTheCountdownAndTheMarksWhileTheOldOneLeaves)
{
    WonHand table;
    table.open();
    table.advance(9.5f);
    // The first panel has half a second left and is still leaving when the second opens. Pausing
    // and ready marks must reach the second, and the first may no longer answer.
    table.open();
    table.panel.pauseCountdown(true);
    // The right player is reported twice but gets a single mark. The own player, who has no row as
    // the winner, gets one too.
    for (uint16_t user : {kRight, kRight, kOwn})
        table.panel.setReady(user);
    EXPECT_TRUE(table.find("winner/player_20/light"));
    table.advance(30);

    EXPECT_EQ(table.node()->getChildrenCount(), 1u);
    EXPECT_EQ(table.find("ready_20")->getChildrenCount(), 1u);
    EXPECT_TRUE(table.find("ready_1/ready"));
    EXPECT_EQ(table.takeEvents(), Events{});
    table.panel.pauseCountdown(false);
    // The paused countdown goes on from about ten seconds, so the answer comes within eleven.
    EXPECT_EQ(table.waitForEvent(TableEvent::ResultAnswered, 11), kTimeOut);
}

TEST(ResultPanel, CanBeLeftWhenTheMessageMakesNoSense)
{
    WonHand table;
    // User 99 is not among the four players, so no winner can be shown. The pattern number has no
    // name and falls back to the text of style 0.
    table.result.players[0].userId = 99;
    table.result.patterns = {{static_cast<Pattern>(200), 3}};
    // Makes every meld a kong and every tile the same, so the melds and the tiles no longer
    // describe a sensible hand.
    table.panel.players[1].meldKinds.fill(MeldKind::ExposedKong);
    table.panel.players[1].tiles.fill(21);
    table.open();
    EXPECT_FALSE(table.find("winnneraddpoint"));
    EXPECT_EQ(textOf(table, "pattern0/name"), localized("style_0"));

    // The letter z is not a hexadecimal digit, so the escape ends after 01 and the text is "bdd",
    // a separator and "zz". Even this must give a panel that can be left.
    table.panel.showWinner("bdd\x01zz");
    table.click("winner/exitbutton");
    EXPECT_EQ(table.takeEvents(), Events{kExit});
}

TEST(ResultPanel, ShowsWhatADamagedResultHoldsAndGoesOnByItself)
{
    // Group 0 holds 46 fields before the patterns; the rows follow the group separator.
    const auto cutGroup0 = [](std::string text) {
        const size_t group = text.find('\x03');
        // After the loop, end lies just past the 45th separator. Erasing from that separator up to
        // the group separator keeps 45 of the 46 fields, drops the patterns with the last field,
        // and leaves the rows whole.
        size_t end = 0;
        for (int field = 0; field < 45; ++field)
            end = text.find('\x01', end) + 1;
        return text.erase(end - 1, group - end + 1);
    };
    // Cutting at the last separator affects the computer's row, which comes last, so the checks on
    // the winner and the discarder still hold.
    const auto withoutLastRow = [](std::string text) { return text.erase(text.rfind('\x02')); };
    const auto withoutLastField = [](std::string text) { return text.erase(text.rfind('\x01')); };
    const auto withoutRows = [](std::string text) { return text.erase(text.find('\x03')); };
    const struct
    {
        const char* damage;
        std::function<std::string(std::string)> damaged;
        bool rows;
    } cases[] = {
        {"group 0 a field short", cutGroup0, true},
        {"three rows", withoutLastRow, true},
        {"a row without its tai", withoutLastField, true},
        {"no rows", withoutRows, false},
    };
    for (const auto& [damage, damaged, rows] : cases) {
        WonHand table;
        table.panel.showWinner(damaged(table.result.build()));
        table.advance(3);
        // Three of ten seconds have passed. The 7 shows that the duration was still read from the
        // damaged message.
        EXPECT_EQ(textOf(table, "winnnercountdown"), "7") << damage;
        EXPECT_EQ(textOf(table, "winnneraddpoint"), rows ? "+1,200" : "(none)") << damage;
        EXPECT_EQ(textOf(table, "player_30/change"), rows ? "-1,200" : "(none)") << damage;
        EXPECT_EQ(table.waitForEvent(TableEvent::ResultAnswered, 8), kTimeOut) << damage;
    }
}

TEST(ResultPanel, LeavesTheChatInSightAndWithinReachInEveryLanguage)
{
    for (uint8_t language : {Language::kTraditionalChinese, Language::kSimplifiedChinese, Language::kEnglish}) {
        WonHand table(language);
        Wallpaper wallpaper(table.node());
        wallpaper.showTableCloth(false);
        SendText chat(table.node());
        chat.init();
        const ax::Vec2 talk = table.centerOf(table.find("talk"));
        // Samples the talk button before the panel opens; the same colour afterwards shows that
        // the panel does not cover it.
        const ax::Color4B button = table.pixel(talk);
        table.open();
        table.advance(3);
        // The plus turns the uint8_t into an int, so that a failure prints a number and not a
        // control character.
        EXPECT_PRED2(looksLike, table.pixel(talk), button) << +language;

        table.click("talk");
        table.advance(0.3f);
        ASSERT_TRUE(table.find("chat")) << +language;
        table.click(ax::Vec2(300, 470));
        table.screenshot("result-chat" + std::to_string(language));
        EXPECT_THAT(table.takeMisses(), testing::IsEmpty());
    }
}

TEST(ResultPanel, NamesEveryPatternInEveryLanguageAndGrid)
{
    for (uint8_t language : {Language::kTraditionalChinese, Language::kSimplifiedChinese, Language::kEnglish}) {
        WonHand table(language);
        Wallpaper wallpaper(table.node());
        wallpaper.showBackground(false);
        wallpaper.showTableCloth(false);
        table.open();
        table.advance(3);
        table.screenshot("result" + std::to_string(language));

        OnlineState::offlineMode = false;
        table.result.text = "20260114-0387";
        table.result.winnerGain = 60;
        table.result.players[0].role = ResultRole::SelfDrawn;
        table.result.players[2].role = ResultRole::PaysSelfDraw;
        // Counts on across the panels and is not reset, so 9 + 10 + 12 + 13 + 16 + 16 = 76
        // patterns, numbers 0 to 75, each appear once per language.
        int id = 0;
        for (int count : {9, 10, 12, 13, 16, 16}) {
            table.result.patterns.clear();
            for (int i = 0; i < count; ++i, ++id)
                table.result.patterns.push_back({static_cast<Pattern>(id), static_cast<uint8_t>(1 + i % 8)});
            table.open();
            table.panel.setReady(kOwn);
            table.panel.setReady(kRight);
            table.advance(5);
            const ax::Rect last = table.find("pattern" + std::to_string(count - 1))->getBoundingBox();
            // The last entry is checked for each count, because the number of patterns changes the
            // grid and with it the right edge.
            EXPECT_LT(last.getMaxX(), 990) << count << " patterns reach into the totals";
        }
        table.screenshot("result" + std::to_string(language) + "-crowded");
    }
}

} // namespace
