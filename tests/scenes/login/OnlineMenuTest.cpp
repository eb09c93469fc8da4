// The online menu: what it shows of the member, its side menu and its way back to the log-in scene.

#include "dialogs/DialogEdgeInstall.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "foundation/OnlineState.h"
#include "foundation/ProfileSqlite.h"
#include "platform/desktop/BrowserProcess.h"
#include "scenes/PageServer.h"
#include "scenes/RememberedAccounts.h"
#include "scenes/SceneSelectConnect.h"
#include "support/game/Game.h"
#include "widgets/CButton.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

using namespace testing;

namespace {

/// Signed in as the demo member by a way of that kind, at the online menu once it has slid in.
void enterMenu(Game& game, LoginKind kind, float seconds = 2)
{
    // The kind is set after the log-in and before the scene is created, so the menu is built with
    // the kind the test asked for. With 0 seconds the caller gets the menu before its panel has
    // slid in.
    game.logIn();
    MemberState::loginKind = kind;
    game.enter(SceneSelectConnect::create());
    game.advance(seconds);
}

// Opens the side menu, gives it a second to come to rest and clicks the entry named after the
// number: 1005 becomes "item1005". It returns right after that click, so the caller waits for
// whatever the entry opens.
void chooseFromSideMenu(Game& game, int item)
{
    game.click("setting");
    game.waitFor("menuPage");
    game.advance(1);
    game.click("item" + std::to_string(item));
}

} // namespace

TEST(OnlineMenu, SwitchingAccountForgetsTheCodeLogInOnlyWhenConfirmed)
{
    Game game({.server = true});
    RememberedAccounts::storeLogin({.kind = LoginKind::Code, .data1 = App::deviceId}, "demo");
    // A recognisable value that must survive the cancelled switch.
    Game::profile().setString("SignInGoogleData1", "guest");
    enterMenu(game, LoginKind::Code);

    // The cancelled pass has to come first: it leaves the menu standing for the second pass,
    // whereas the confirmed one leads away to the log-in scene.
    for (const bool confirmed : {false, true}) {
        chooseFromSideMenu(game, 1005);
        game.waitForDialog();
        game.click(confirmed ? "ok" : "cancel");
        game.waitUntilNoDialog();
        EXPECT_EQ(Game::profile().getInt("LastLoginType"), confirmed ? 0 : 6) << confirmed;
        EXPECT_EQ(Game::profile().getString("SignInGoogleData1"), confirmed ? "" : "guest") << confirmed;
    }
    game.awaitScene(SceneId::Welcome);
    EXPECT_EQ(MemberState::userId.toInt64(), 0);
}

TEST(OnlineMenu, OffersTheAccountSwitchOnlyAfterACodeLogInAndLeavesOnEscape)
{
    Game game({.server = true});
    enterMenu(game, LoginKind::Google);
    EXPECT_THAT(game.find("loginbadge"), NotNull());
    game.click("setting");
    game.waitFor("menuPage");
    EXPECT_THAT(game.find("item1005"), IsNull());
    EXPECT_THAT(game.find("item1006"), NotNull());
    game.advance(0.5f);
    game.click("back");
    // The side menu must be gone before Escape is pressed, because an open one would take the key
    // for itself and the menu scene would stay.
    game.waitUntilGone("menuPage");

    game.press(ax::EventKeyboard::KeyCode::KEY_ESCAPE);
    game.awaitScene(SceneId::Welcome);
    game.awaitReplies();
    // Leaving the menu sends U06, and it must go out once. The held-key test below relies on the
    // same request to show that the menu was not left.
    EXPECT_THAT(game.server().calls("U06"), SizeIs(1));
}

TEST(OnlineMenu, AskForTheNewPointsOnlyAfterATable)
{
    Game game({.server = true});
    // Set before the menu is created, since the flag is what makes this visit ask for the points.
    OnlineState::returnedFromTable = true;
    enterMenu(game, LoginKind::Account, 0.5f);
    // The balance at the server has changed since the log-in.
    game.standIn().members.update(standin::Members::kDemoId, [](standin::Member& demo) { demo.points = 4321; });
    game.advance(1);
    game.awaitReplies();
    game.advance(1);
    EXPECT_THAT(game.server().calls("U30"), SizeIs(1));
    // The request uses the flag up. That is why the second visit further down leaves the count of
    // U30 at one.
    EXPECT_FALSE(OnlineState::returnedFromTable);
    EXPECT_EQ(game.text("point"), "4,321");

    // A name that the server made up is not shown.
    MemberState::account = "%player001";
    game.enter(SceneSelectConnect::create());
    // Without the node the list is empty and differs from the expected single empty text, so a
    // missing node fails the check instead of being dereferenced.
    EXPECT_EQ(game.find("nicknamescene") ? game.texts(game.find("nicknamescene")) : std::vector<std::string>{},
              std::vector<std::string>{""});
    EXPECT_THAT(game.server().calls("U30"), SizeIs(1));
}

TEST(OnlineMenu, StartButtonTradesThePanelForTheServerPageAndLeadsToTheLobby)
{
    // Narrower than the design, so that the window's pixels and the design's units part.
    Game game({.server = true, .window = {960, 540}});
    enterMenu(game, LoginKind::Account);
    ax::Node* panel = game.scene()->getChildByName("panel");
    // The first visit goes back to the panel and the second stays on the page, which shows that a
    // page opened after a return works like the first and leaves it open for the click on the
    // server.
    for (int visit = 0; visit < 2; ++visit) {
        game.click("server");
        game.advance(1);
        auto* page = game.find<PageServer>("serverpage");
        ASSERT_THAT(page, NotNull()) << visit;
        EXPECT_FLOAT_EQ(page->getPositionX(), 840) << visit;
        // At the design's width the panel is just past the right edge. The window is 960 pixels
        // for 1280 units, so a panel moved by the window's width would stop at 960 and fail here.
        EXPECT_GE(panel->getPositionX(), App::designSize.width) << visit;
        // The server list comes with a reply, so the page may stand in place before it has any
        // servers to count.
        game.awaitReplies();
        EXPECT_THAT(page->getServers(), SizeIs(1)) << visit;
        if (visit == 0) {
            game.click("serverback");
            game.advance(1);
            EXPECT_THAT(game.find("serverpage"), IsNull());
            EXPECT_THAT(game.find("serverback"), IsNull());
            EXPECT_FLOAT_EQ(panel->getPositionX(), 0);
        }
    }
    game.screenshot("online-menu-server-page");
    game.click("server1");
    game.awaitScene(SceneId::Lobby);
    EXPECT_THAT(OnlineState::currentNetwork, NotNull());
}

TEST(OnlineMenu, SparksBurstFromTheStartButtonAfterASecondAndGo)
{
    Game game({.server = true});
    enterMenu(game, LoginKind::Account, 0);
    ax::Node* start = game.find("server");
    ASSERT_THAT(start, NotNull());
    EXPECT_THAT(start->getChildByName("particles"), IsNull());
    game.advance(1);
    ax::Node* sparks = start->getChildByName("particles");
    ASSERT_THAT(sparks, NotNull());
    // The position is in the button's own coordinates: the middle of its width, 100 units up from
    // its origin.
    EXPECT_EQ(sparks->getPosition(), ax::Vec2(start->getContentSize().width / 2, 100));
    game.advance(3);
    EXPECT_THAT(start->getChildByName("particles"), IsNull());
}

namespace {

/// At the server page, with its list shown.
void openServerPage(Game& game)
{
    enterMenu(game, LoginKind::Account);
    game.click("server");
    game.advance(1);
    game.awaitReplies();
}

/// Long enough for the stand-in to answer a sign-in that went on, and for the page to slide away.
void expectNoSignInAfterBack(Game& game)
{
    // Checked straight after Back, before any time passes: the connection must be dropped by the
    // press itself and not by the end of the slide.
    EXPECT_THAT(OnlineState::currentNetwork, IsNull());
    const auto later = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    game.awaitUntil([&] { return std::chrono::steady_clock::now() > later; });
    EXPECT_EQ(BaseScene::currentSceneId, SceneId::SelectConnect);
    EXPECT_THAT(game.find("serverpage"), IsNull());
    EXPECT_THAT(OnlineState::currentNetwork, IsNull());
}

} // namespace

TEST(OnlineMenu, TheBackButtonEndsASignInAtOnceThoughThePageSlidesAwayLater)
{
    Game game({.server = true});
    openServerPage(game);
    game.click("server1");
    game.click("serverback");
    expectNoSignInAfterBack(game);
}

TEST(OnlineMenu, AServerPressedWhileThePageSlidesAwayIsNotJoined)
{
    Game game({.server = true});
    openServerPage(game);
    // The reference keeps the node alive even if the page lets go of it while sliding away, so the
    // click below has a valid target.
    const ax::RefPtr<ax::Node> server = game.find("server1");
    ASSERT_THAT(server.get(), NotNull());
    game.click("serverback");
    game.click(server.get());
    expectNoSignInAfterBack(game);
}

TEST(OnlineMenu, OffersThePromptForTheWebPackageOnlyWithoutIt)
{
    Game game({.server = true});
    enterMenu(game, LoginKind::Account);
    EXPECT_THAT(game.find("edge"), IsNull());

    BrowserProcess::setProgram("/nonexistent/zelomar-web");
    game.enter(SceneSelectConnect::create());
    // The program is restored as soon as the scene exists. The button stays, so its presence is
    // settled while the menu is being built.
    BrowserProcess::setProgram({});
    ax::Node* button = game.find("edge");
    ASSERT_THAT(button, NotNull());
    game.advance(2);
    game.screenshot("online-menu-web-package");
    game.click(button);
    ASSERT_THAT(game.waitForDialog<DialogEdgeInstall>(), NotNull());
    // The prompt alone does not hide the button; answering it does, even with cancel.
    EXPECT_TRUE(button->isVisible());
    game.click("cancel");
    game.waitUntilNoDialog();
    EXPECT_FALSE(button->isVisible());
}

namespace {

constexpr std::array kPanelButtons{"server", "coin", "exchange", "leaderboard"};

/// Whether the whole node lies inside the design.
bool onScreen(const ax::Node* node)
{
    const ax::Vec2 low = node->convertToWorldSpace(ax::Vec2::ZERO);
    const ax::Vec2 high = node->convertToWorldSpace({node->getWidth(), node->getHeight()});
    // Taking the smaller and larger of both corners keeps the test right for a node that is
    // mirrored by its scale. Touching the edge counts as inside: a node 200 wide passes at x 1080,
    // ending at 1280, and fails at 1100.
    return std::min(low.x, high.x) >= 0 && std::min(low.y, high.y) >= 0 && std::max(low.x, high.x) <= 1280 &&
           std::max(low.y, high.y) <= 720;
}

/// The panel at rest at its place, with its buttons to be pressed, and no server page left.
void expectMenuAtRest(Game& game, std::string_view when)
{
    EXPECT_FLOAT_EQ(game.scene()->getChildByName("panel")->getPositionX(), 0) << when;
    for (const char* name : kPanelButtons) {
        const ax::Node* button = game.find(name);
        // The null check comes first, so a missing button fails with its name. Being on screen is
        // not enough either, as something left lying over the button would still block a click.
        EXPECT_TRUE(button && onScreen(button) && game.reachable(button)) << name << ' ' << when;
    }
    EXPECT_THAT(game.find("serverpage"), IsNull()) << when;
    EXPECT_THAT(game.find("serverback"), IsNull()) << when;
}

} // namespace

TEST(OnlineMenu, BackPressedWhileTheServerPageSlidesInBringsThePanelBackToItsPlace)
{
    Game game({.server = true});
    enterMenu(game, LoginKind::Account);
    // All four moments share one menu, so each round also needs the one before to have left the
    // panel usable.
    for (const float seconds : {0.05f, 0.15f, 0.3f, 0.45f}) {
        const std::string when = fmt::format("Back {} s into the slide", seconds);
        game.click("server");
        game.advance(seconds);
        game.click("serverback");
        game.advance(1);
        expectMenuAtRest(game, when);
        game.awaitReplies();
    }
}

TEST(OnlineMenu, StartPressedWhileThePanelSlidesSendsItWhollyAway)
{
    Game game({.server = true});
    enterMenu(game, LoginKind::Account, 0);
    ax::Node* panel = game.scene()->getChildByName("panel");
    // On its way in, once the start button is on screen.
    game.waitUntil([&] { return onScreen(game.find("server")); }, 3);
    // Guards the test itself: a panel already at rest at 0 would make the click below an ordinary
    // one and prove nothing about interrupting a slide.
    ASSERT_GT(panel->getPositionX(), 1) << "still sliding";
    game.click("server");
    game.advance(1);
    EXPECT_FLOAT_EQ(panel->getPositionX(), App::designSize.width) << "Start during the entry";

    // On its way back, once the start button can be pressed again.
    game.awaitReplies();
    game.click("serverback");
    // The button can be back on screen while still disabled, and a click then would be lost, so
    // both are awaited.
    game.waitUntil([&] { return onScreen(game.find("server")) && game.find<CButton>("server")->isEnabled(); }, 2);
    ASSERT_GT(panel->getPositionX(), 1) << "still sliding";
    game.click("server");
    game.advance(1);
    EXPECT_FLOAT_EQ(panel->getPositionX(), App::designSize.width) << "Start during the way back";
    auto* page = game.find<PageServer>("serverpage");
    ASSERT_THAT(page, NotNull());
    // The old page's departure must not take the new page or its Back button along.
    EXPECT_FLOAT_EQ(page->getPositionX(), 840);
    EXPECT_THAT(game.find("serverback"), NotNull());

    game.awaitReplies();
    game.click("serverback");
    game.advance(1);
    expectMenuAtRest(game, "after Back");
}

TEST(OnlineMenu, AHeldKeyThatClosesSomethingLeavesTheMenuOpen)
{
    using Key = ax::EventKeyboard::KeyCode;
    Game game({.server = true});
    enterMenu(game, LoginKind::Account);
    // Kept to compare identity later: a menu left and created anew would be a different object.
    BaseScene* menu = game.scene();
    // Each is held for longer than what it closes takes to go: the list's slide and linger, the side menu's slide,
    // the dialog's fade.
    const struct
    {
        std::string_view what;
        std::function<void()> open;
        Key key;
        float seconds;
    } cases[] = {
        {"language list", [&] { chooseFromSideMenu(game, 1007); }, Key::KEY_ESCAPE, 1.6f},
        {"language list", [&] { chooseFromSideMenu(game, 1007); }, Key::KEY_DELETE, 1.6f},
        {"side menu", [&] { game.click("setting"); }, Key::KEY_ESCAPE, 0.6f},
        {"leader boards", [&] { game.click("leaderboard"); }, Key::KEY_ESCAPE, 0.5f},
        {"leader boards", [&] { game.click("leaderboard"); }, Key::KEY_DELETE, 0.5f},
    };
    for (const auto& [what, open, key, seconds] : cases) {
        open();
        game.advance(1);
        game.awaitReplies();
        game.hold(key, seconds);
        game.advance(1);
        EXPECT_EQ(game.scene(), menu) << what;
        EXPECT_THAT(game.find("spinnerList"), IsNull()) << what;
        EXPECT_THAT(game.find("menuPage"), IsNull()) << what;
        EXPECT_THAT(game.dialog(), IsNull()) << what;
        // The buttons rest a second after a click.
        game.advance(1);
    }
    game.awaitReplies();
    // Had a held key gone on to the menu after closing what lay over it, the menu would have been
    // left and U06 sent.
    EXPECT_THAT(game.server().calls("U06"), IsEmpty());
}

TEST(OnlineMenu, TheKeysWalkOnlyTheOpenLanguageList)
{
    using Key = ax::EventKeyboard::KeyCode;
    Game game({.server = true});
    enterMenu(game, LoginKind::Account);
    chooseFromSideMenu(game, 1007);
    game.waitFor("spinnerList/ok");
    game.advance(1);
    const ax::Node* list = game.find("spinnerList");
    for (const Key key : {Key::KEY_RIGHT_ARROW, Key::KEY_RIGHT_ARROW, Key::KEY_LEFT_ARROW, Key::KEY_DOWN_ARROW}) {
        game.hold(key, 0.2f);
        // Focus that slips out to the menu's buttons behind the list fails at the very key that
        // moved it.
        ASSERT_TRUE(game.isFocusWithin(list)) << static_cast<int>(key);
    }
    // Cancel may already have the focus, so the loop takes at most two steps and the assertion
    // after it reports a button that was not reached.
    for (int step = 0; step < 2 && game.focused()->getName() != "cancel"; ++step)
        game.hold(Key::KEY_RIGHT_ARROW, 0.2f);
    ASSERT_EQ(game.focused()->getName(), "cancel");
    game.hold(Key::KEY_ENTER, 0.2f);
    game.advance(1.5f);
    EXPECT_THAT(game.find("spinnerList"), IsNull());
    // The Enter that closed the list must not also press a button of the menu behind it, such as
    // the one that opens the server page.
    EXPECT_THAT(game.find("serverpage"), IsNull());
    EXPECT_THAT(game.dialog(), IsNull());
    EXPECT_EQ(BaseScene::currentSceneId, SceneId::SelectConnect);
}
