#include "dialogs/DialogMessage.h"
#include "support/game/Game.h"
TEST(App, Starts)
{
    Game game({.server = true, .sounds = true});
    game.scene()->showToast("Hello", 2);
    EXPECT_EQ(game.takeToast(), "Hello");
    game.scene()->showNotice(NoticeType::Text, "Title", "Text");
    game.waitForDialog<DialogMessage>();
    game.click("ok");
    game.waitUntilNoDialog();
}
