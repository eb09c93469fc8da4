/*
 * Drives the chat panel by clicks and typed text and checks which lines its callback receives.
 * Every test builds a Chat, whose constructor opens the panel, so the box is on screen from the
 * start. Whether the panel is open is read from the node "chat", which is gone once the panel has
 * closed, and a click on "talk" opens it again.
 */
#include "overlays/SendText.h"

#include "foundation/ProfileSqlite.h"
#include "overlays/PanelMenu.h"
#include "platform/engine/ui/EditBox.h"
#include "support/table/BareTable.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A click on the first row puts "Hello, everyone!" into the box, one on the last row "Thanks all,
// see you next time!".
constexpr ax::Vec2 kFirstRow{300, 470};
constexpr ax::Vec2 kLastRow{300, 190};

struct Chat : BareTable
{
    explicit Chat(uint8_t language = Language::kEnglish) : BareTable(language)
    {
        chat.init();
        chat.onSendText = [this](const std::string& text) { sent.push_back(text); };
        click("talk");
        // Touches are not taken until the panel has faded in.
        advance(0.3f);
    }
    ax::ui::EditBox& input() const { return *node()->getChildByName<ax::ui::EditBox>("input", true); }

    SendText chat{node()};
    std::vector<std::string> sent;
};

} // namespace

TEST(ChatPanel, SendsAPhraseOrATypedTextAndRemembersOnlyTheTypedOne)
{
    Chat game;
    game.click("input");
    game.type("Nice hand");
    game.click("send");
    EXPECT_EQ(game.find("chat"), nullptr);

    game.click("talk");
    // What lands while it fades in is the rest of the click that opened it.
    game.advance(0.3f);
    // A row only fills the box: the count stays at 1 until "send" is clicked.
    game.click(kFirstRow);
    EXPECT_EQ(game.sent.size(), 1u);
    game.click("send");
    EXPECT_THAT(game.sent, ElementsAre("Nice hand", "Hello, everyone!"));
    EXPECT_EQ(ProfileSqlite::getInstance()->getString("LastText"), "Nice hand");
}

TEST(ChatPanel, EnterInTheBoxSendsWhatIsTyped)
{
    Chat game;
    game.click("input");
    game.type("Nice hand");
    // The key is held well beyond a tap, and the line must still go out only once.
    game.hold(ax::EventKeyboard::KeyCode::KEY_ENTER, 0.7f);
    EXPECT_THAT(game.sent, ElementsAre("Nice hand"));
    EXPECT_EQ(game.find("chat"), nullptr);
}

TEST(ChatPanel, TakesSixtyCharactersButNeitherMoreNorNone)
{
    Chat game;
    std::string sixty;
    for (int count = 0; count < 60; ++count)
        sixty += "胡";
    // 61 characters, one too many. The sixty alone take 180 bytes in UTF-8, so a limit that
    // counted bytes would refuse them below.
    game.input().setText(sixty + "!");
    game.click("send");
    EXPECT_NE(game.find("chat"), nullptr);
    EXPECT_EQ(game.input().getText(), sixty + "!");

    game.input().setText(sixty);
    game.click("send");
    game.click("talk");
    game.advance(0.3f);
    // Nothing has been typed since the panel opened again: "send" closes it and the callback is
    // not called.
    game.click("send");
    EXPECT_EQ(game.find("chat"), nullptr);
    EXPECT_THAT(game.sent, ElementsAre(sixty));
}

TEST(ChatPanel, ScrollsOnlyWhileOpenAndKeepsItsTextWhenClosedByATouchOutside)
{
    Chat game;
    game.chat.scrollList(0, 20);
    EXPECT_FLOAT_EQ(game.find("indicator")->getTop(), 69);
    game.click(kLastRow);
    game.click(ax::Vec2(900, 400));
    EXPECT_EQ(game.find("chat"), nullptr);

    // Closed, the panel must ignore both the scroll and the click on a row, so the indicator's 69
    // and the last row's phrase are found unchanged.
    game.chat.scrollList(0, -20);
    game.click(kFirstRow);
    game.click("talk");
    EXPECT_FLOAT_EQ(game.find("indicator")->getTop(), 69);
    EXPECT_EQ(game.input().getText(), "Thanks all, see you next time!");
    EXPECT_THAT(game.sent, IsEmpty());
}

TEST(ChatPanel, OpensOverTheMenuWhichStaysOpenBelowIt)
{
    Chat game;
    // Closes the panel that the constructor opened, so that the menu is there first and the chat
    // comes over it.
    game.click(ax::Vec2(900, 400));
    PanelMenu menu(game.node());
    menu.show();
    game.advance(1);
    game.click("talk");
    game.advance(0.3f);
    EXPECT_TRUE(game.find("chat"));
    EXPECT_TRUE(menu.isShown());
    game.click("send");
    EXPECT_FALSE(game.find("chat"));
    EXPECT_TRUE(menu.isShown());
}

TEST(ChatPanel, IsDrawnInEveryLanguage)
{
    for (const uint8_t language : {Language::kTraditionalChinese, Language::kSimplifiedChinese, Language::kEnglish}) {
        Chat game(language);
        game.click(kFirstRow);
        game.screenshot("chat-" + std::to_string(language));
        EXPECT_THAT(game.takeMisses(), IsEmpty());
    }
}
