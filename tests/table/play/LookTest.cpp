// Takes the pictures by which the table is judged, in screens/table-*.png. Any missing frame or text fails it.

#include "foundation/ProfileSqlite.h"
#include "support/play/TableDriver.h"
#include "table/TableValues.h"

using namespace testing;

namespace {

class TableLook : public TestWithParam<uint8_t>
{
protected:
    // The language's value is the index into the suffixes, so it has to lie between 0 and 2, and a
    // further language needs a suffix of its own here.
    void shoot(const std::string& name)
    {
        constexpr const char* kCodes[] = {"-hant", "-hans", "-en"};
        game.screenshot("table-" + name + kCodes[GetParam()]);
    }

    Game game{{.language = GetParam()}};
    TableDriver player{game};
};

TEST_P(TableLook, FromTheSeatDrawToALateHand)
{
    // Swaps in stock, so that the offer photographed further down can come.
    Game::profile().setInt64("Games_Change3", 3);
    player.startOffline({.seed = 2, .speed = 1, .swapOffer = true});
    game.advance(4.8f);
    shoot("seating");
    game.waitFor("homewind");
    game.advance(0.9f);
    shoot("round");
    // Twelve of the sixteen tiles: the picture catches the deal before it is complete.
    game.waitUntil([&] { return player.tilesIn("hand0").size() >= 12; });
    shoot("deal");
    game.waitFor("switchcard");
    game.advance(1);
    shoot("swap-offer");
    game.click("skip");
    game.click("no");

    // At least three choices, so that the picture shows several buttons side by side.
    player.playUntil([&] { return player.offeredActions().size() > 2; });
    game.advance(1.5f);
    shoot("claim");

    // Larger steps from here on, as a long stretch of play has to be run through before the hand
    // is late.
    game.setFrameRate(20);
    player.playUntil([&] { return player.isLateHand(); });
    game.advance(1);
    shoot("late");
    game.press(Journey::Key::KEY_MENU);
    game.advance(1);
    shoot("menu");
    game.click("mn_view");
    game.advance(1.5f);
    shoot("late-flat");
}

TEST_P(TableLook, FromTheWinToTheResult)
{
    // Sixteen tiles, one short of a win: a 3 makes 33 and 456 of the last four, a 6 makes 345 and
    // 66.
    player.startOffline({.seed = 5, .hand = "111m 234m 567m 888m 3456m", .speed = 1});
    player.playUntil([&] {
        return Value(player.offeredActions(), Contains(AnyOf(ActionKind::WinOnDiscard, ActionKind::SelfDraw)));
    });
    game.advance(1.5f);
    shoot("win-offer");
    player.decide();
    game.waitFor("showwinner");
    game.advance(1);
    shoot("win");
    game.waitFor("winstyle");
    game.advance(2.5f);
    shoot("patterns");
    // The wall still stands while the hand is played, so an empty one together with a full ocean
    // marks the reveal.
    game.waitUntil([&] { return player.tilesIn("ocean").size() > 20 && player.wallTiles().empty(); });
    game.advance(0.8f);
    shoot("reveal");
    game.waitFor("winner");
    game.advance(6);
    shoot("result");
}

INSTANTIATE_TEST_SUITE_P(Languages, TableLook,
                         Values(Language::kTraditionalChinese, Language::kSimplifiedChinese, Language::kEnglish));

/// The smallest window the game opens and a full-HD one: the same table, only scaled, and every label still legible.
class TableInWindow : public TestWithParam<ax::Size>
{
protected:
    void shoot(const std::string& name)
    {
        // The result in the small window becomes "table-result-800x450".
        game.screenshot(fmt::format("table-{}-{}x{}", name, GetParam().width, GetParam().height));
    }

    // The language stays fixed, as only the size varies here.
    Game game{{.language = Language::kTraditionalChinese, .window = GetParam()}};
    TableDriver player{game};
};

TEST_P(TableInWindow, ALateHandAndItsResult)
{
    player.startOffline({.seed = 5, .hand = "111m 234m 567m 888m 3456m", .speed = 1});
    game.setFrameRate(20);
    player.playUntil([&] {
        return Value(player.offeredActions(), Contains(AnyOf(ActionKind::WinOnDiscard, ActionKind::SelfDraw)));
    });
    game.advance(1.5f);
    shoot("win-offer");
    // The picture has to have the window's own size in pixels, not that of the design it is scaled
    // from.
    const auto shot = game.capture();
    EXPECT_EQ(shot->getWidth(), int(GetParam().width));
    EXPECT_EQ(shot->getHeight(), int(GetParam().height));
    player.decide();
    game.waitFor("winner");
    game.advance(6);
    shoot("result");
}

INSTANTIATE_TEST_SUITE_P(Sizes, TableInWindow, Values(ax::Size(800, 450), ax::Size(1920, 1080)));

} // namespace
