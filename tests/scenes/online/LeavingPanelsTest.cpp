// Panels and dialogs on their way out: their buttons can still be pressed, or were pressed before and are let go
// after the close, and must then do nothing.

#include "assets/Texture.h"
#include "dialogs/DialogEdgeInstall.h"
#include "dialogs/DialogLeaderBoard.h"
#include "scenes/SceneSelectConnect.h"
#include "support/game/Game.h"
#include "table/Selection.h"
#include "table/TableValues.h"

#include <fmt/format.h>

#include <optional>

using namespace testing;

namespace {

/// One button of a panel that leaves: what shows it, and what sends it away as a player would.
struct LeavingPanel
{
    const char* what;
    std::function<void(Game&)> open;
    const char* button;
    std::function<void(Game&)> close;
    /// A key that the close holds down, to be let go once the panel has gone.
    std::optional<Journey::Key> heldKey;
};

/// Walks the keyboard focus to the button and presses Enter, as a player whose mouse is busy would.
void pressByKeys(Game& game, std::string_view name)
{
    const ax::Vec2 target = Game::centerOf(game.waitFor(name));
    for (int step = 0; step < 40; ++step) {
        game.press(Journey::Key::KEY_RIGHT_ARROW);
        if (const ax::Node* pointer = game.find("focusPointer");
            pointer && pointer->getPosition().distance(target) < 1) {
            game.press(Journey::Key::KEY_ENTER);
            return;
        }
    }
    FAIL() << "no focus reaches " << name;
}

/// At the online menu once it has slid in.
void enterMenu(Game& game)
{
    game.logIn();
    game.enter(SceneSelectConnect::create());
    game.advance(2);
}

void openServerPage(Game& game)
{
    game.server().answer("U16", standin::resultXml(R"(<server id="1" type="0" port="1"><host>127.0.0.1</host></server>)"
                                                   "<arenamsg>Tonight's arena</arenamsg>"
                                                   "<arenaurl>https://arena.example/now</arenaurl>"));
    enterMenu(game);
    game.click("server");
    game.advance(1);
    game.awaitReplies();
    game.advance(0.5f);
}

/// The offline table's offer to swap tiles, on a table of its own; it lasts as long as the test.
std::unique_ptr<Selection> swapOffer;

void openSwapOffer(Game& game)
{
    atlasGameItem.load("game/item");
    ax::Node* table = game.add(ax::Node::create());
    table->setContentSize({1280, 720});
    TableValues::change3SkipOffer = false;
    swapOffer = std::make_unique<Selection>(table, [] {});
    swapOffer->askSwitchCard(2, 0);
    game.advance(0.7f);
}

void holdEscape(Game& game)
{
    game.keyDown(Journey::Key::KEY_ESCAPE);
}

const LeavingPanel kPanels[] = {
    // The menu's panel slides away to make room for the server page.
    {"online menu's boards", enterMenu, "leaderboard", [](Game& game) { pressByKeys(game, "server"); }},
    {"online menu's coins", enterMenu, "coin", [](Game& game) { pressByKeys(game, "server"); }},
    {"server page", openServerPage, "arena", [](Game& game) { pressByKeys(game, "serverback"); }},
    {"leader board",
     [](Game& game) {
         game.open(DialogLeaderBoard::createDialog(game.scene(), PlayerPool::Offline));
         game.awaitReplies();
         game.step();
     },
     "leaderboard/row0", holdEscape, Journey::Key::KEY_ESCAPE},
    {"web runtime prompt", [](Game& game) { game.open(DialogEdgeInstall::createDialog(game.scene())); }, "link",
     holdEscape, Journey::Key::KEY_ESCAPE},
    // It declines by itself five seconds after it appeared, and fades for half a second.
    {"swap offer", openSwapOffer, "skip", [](Game& game) { game.advance(4.35f); }},
};

} // namespace

TEST(LeavingPanels, AButtonPressedAfterTheCloseOrHeldAcrossItDoesNothing)
{
    for (const LeavingPanel& panel : kPanels) {
        for (const bool held : {false, true}) {
            const std::string row = fmt::format("{}, {}", panel.what, held ? "held across the close" : "after it");
            Game game({.server = true});
            panel.open(game);
            const ax::Node* button = game.waitFor(panel.button, 5);
            ASSERT_THAT(button, NotNull()) << row;
            const ax::Vec2 at = Game::centerOf(button);

            if (held)
                game.touchDown(button);
            panel.close(game);
            // What the close itself asks for, such as the server page's list, counts for nothing here.
            game.awaitReplies();
            const size_t requests = game.server().calls().size();
            ASSERT_THAT(game.find(panel.button), NotNull()) << row << ": gone before it is let go or pressed";
            if (held)
                game.touchUp();
            else
                game.click(at);
            // Longer than any of the fades.
            game.advance(1.5f);
            if (panel.heldKey)
                game.keyUp(*panel.heldKey);
            game.awaitReplies();

            EXPECT_THAT(game.desktop().openedUrls, IsEmpty()) << row;
            EXPECT_EQ(game.server().calls().size(), requests) << row;
            EXPECT_THAT(game.dialog(), IsNull()) << row;
            EXPECT_FALSE(TableValues::change3SkipOffer) << row;
            swapOffer.reset();
        }
    }
}
