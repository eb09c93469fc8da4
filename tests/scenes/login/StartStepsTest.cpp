// The log-in scene's start-up steps: the terms, the notice of the web pages' package and the featured page.

#include "app/RemoteSettings.h"
#include "dialogs/DialogAgreement.h"
#include "dialogs/DialogEdgeInstall.h"
#include "dialogs/DialogMessage.h"
#include "foundation/ProfileSqlite.h"
#include "platform/desktop/BrowserProcess.h"
#include "scenes/KOL.h"
#include "scenes/SceneWelcome.h"
#include "support/game/Game.h"

using namespace testing;

namespace {

constexpr float kPanelSeconds = 1;

void answerTerms(Game& game, bool accept)
{
    const auto* terms = game.waitForDialog<DialogAgreement>();
    ASSERT_THAT(terms, NotNull());
    game.click(accept ? "ok" : "cancel");
    if (accept) {
        game.waitForDialog<DialogMessage>();
        game.click("ok");
    }
    // What comes next may open the terms again at once.
    game.waitUntil([&] { return game.dialog() != terms; });
}

/// The program that shows web pages cannot be found while it lives.
struct MissingBrowser
{
    MissingBrowser() { BrowserProcess::setProgram("/nonexistent/zelomar-web"); }
    ~MissingBrowser() { BrowserProcess::setProgram({}); }
};

} // namespace

TEST(StartSteps, DeclinedTermsComeBackInPlaceOfThePanelWhichTheirAcceptanceOpens)
{
    Game game({.server = true});
    game.enter(SceneWelcome::create());
    answerTerms(game, false);
    EXPECT_FALSE(Game::profile().getBool("UserAgreement"));
    // The panel's step meets the terms again.
    answerTerms(game, true);
    EXPECT_TRUE(Game::profile().getBool("UserAgreement"));
    game.waitFor("panel/loginacc");
    game.advance(kPanelSeconds);
    game.screenshot("login-after-terms");

    // Accepted once, they are not asked again.
    game.enter(SceneWelcome::create());
    game.waitFor("panel/loginacc");
    EXPECT_THAT(game.dialog(), IsNull());
}

TEST(StartSteps, TheInstallNoticeComesFourTimesAndItsAnswerHidesTheButton)
{
    Game game;
    Game::profile().setBool("UserAgreement", true);
    {
        const MissingBrowser missing;
        for (int start = 1; start <= 5; ++start) {
            game.enter(SceneWelcome::create());
            ax::Node* install = game.find("edge");
            ASSERT_THAT(install, NotNull()) << start;
            if (start <= 4) {
                ASSERT_THAT(game.waitForDialog<DialogEdgeInstall>(), NotNull()) << start;
                EXPECT_TRUE(install->isVisible()) << start;
                game.click("cancel");
                game.waitUntilNoDialog();
                EXPECT_FALSE(install->isVisible()) << start;
            } else {
                EXPECT_THAT(game.dialog(), IsNull());
                game.screenshot("login-install-button");
                game.click(install->getChildByName("edge"));
                ASSERT_THAT(game.waitForDialog<DialogEdgeInstall>(), NotNull());
            }
            EXPECT_EQ(Game::profile().getInt("EdgeNotice"), std::min(start, 4)) << start;
        }
    }
    game.enter(SceneWelcome::create());
    EXPECT_THAT(game.find("edge"), IsNull());
}

TEST(StartSteps, TheFeaturedPageOpensOnceAndTheEscapeThatClosesItAsksNothing)
{
    Game game({.server = true});
    Game::profile().setBool("UserAgreement", true);
    KOL::shownOnce = false;
    const std::string page = game.server().server().serveFile("/featured", "<p>featured</p>");
    RemoteSettings::featured = {.popup = true, .contentUrl = page, .buttonUrl = page, .text = "Star"};
    game.enter(SceneWelcome::create());
    game.waitFor("KOL");
    EXPECT_THAT(game.find("featuredicon"), NotNull());

    // The key that closes the page is used up, however long it is held; the next one asks whether to end the game.
    game.hold(ax::EventKeyboard::KeyCode::KEY_ESCAPE, 0.5f);
    game.waitUntilGone("KOL");
    game.advance(0.5f);
    EXPECT_THAT(game.dialog(), IsNull());
    game.hold(ax::EventKeyboard::KeyCode::KEY_ESCAPE, 0.1f);
    ASSERT_THAT(game.waitForDialog<DialogMessage>(), NotNull());
    EXPECT_EQ(game.text("text"), localized("txt_exitappmsg"));
    game.click("cancel");
    game.waitUntilNoDialog();

    // Once in a run: the next visit only has its icon, which opens it again.
    game.enter(SceneWelcome::create());
    game.waitFor("panel/loginacc");
    EXPECT_THAT(game.find("KOL"), IsNull());
    game.click("featuredicon");
    game.waitFor("KOL");
}

namespace {

/// A button that opens a page in the browser, on the screen that shows it.
struct PageLink
{
    const char* what;
    std::function<void(Game&)> reach;
    const char* button;
};

const PageLink kPageLinks[] = {
    {"the broadcast's icon",
     [](Game& game) {
         Game::profile().setBool("UserAgreement", true);
         const ax::Data logo = App::getFileData("other", "logo.png");
         RemoteSettings::myIconUrl = game.server().server().serveFile("/icon.png", std::string(logo.text()));
         RemoteSettings::myIconLink = "https://example.org/mine";
         game.enter(SceneWelcome::create());
         game.waitFor("panel/loginacc");
         game.advance(1);
     },
     "myicon"},
    {"the web runtime prompt's address",
     [](Game& game) {
         game.open(DialogEdgeInstall::createDialog(game.scene()));
         game.advance(0.5f);
     },
     "link"},
};

} // namespace

TEST(StartSteps, ALinkToAPageOpensItOnceForADoubleClickAtAnyPace)
{
    for (const PageLink& link : kPageLinks) {
        for (const float gap : Journey::kDoubleClickGaps) {
            Game game({.server = true});
            link.reach(game);
            game.clickRepeatedly(game.waitFor(link.button), 2, gap);
            game.advance(1);
            EXPECT_THAT(game.desktop().openedUrls, SizeIs(1)) << link.what << " at " << gap << " s";
        }
    }
}
