// Players double-click by habit. What a click opens must not take the rest of the double click, nor may a button on
// its way out pass it to what lies behind; and a press held while something opens over it must come to nothing.

#include "app/NoticeEntry.h"
#include "dialogs/DialogInput.h"
#include "dialogs/DialogLeaderBoard.h"
#include "dialogs/DialogMessage.h"
#include "foundation/MemberState.h"
#include "foundation/OnlineState.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/SessionSettings.h"
#include "member/DialogMemberConnect.h"
#include "member/DialogRegister.h"
#include "member/DialogService.h"
#include "net/WSNetwork.h"
#include "platform/engine/scene/EventDispatcher.h"
#include "platform/engine/text/Label.h"
#include "platform/engine/ui/EditBox.h"
#include "platform/engine/ui/TableView.h"
#include "rules/GameMsg.h"
#include "scenes/PageServer.h"
#include "scenes/SceneGameOnline.h"
#include "scenes/SceneSelectConnect.h"
#include "scenes/SceneSelectSingle.h"
#include "scenes/SceneWelcome.h"
#include "scenes/SideMenu.h"
#include "scenes/online/LobbyVisit.h"
#include "support/play/TableDriver.h"
#include "table/play/OnlineTable.h"
#include "widgets/CButton.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>
#include <span>
#include <typeinfo>

using namespace testing;

namespace {

/// What stands open and what went out once the clicks have settled.
struct Outcome
{
    SceneId scene = SceneId::None;
    std::vector<std::string> dialogs;
    std::vector<std::string> overlays;
    std::vector<std::string> requests;
    std::vector<std::string> messages;
    size_t fileChoosers = 0;
    size_t pagesOpened = 0;
    /// A button that acts on a click says so with its sound.
    size_t clicksHeard = 0;
    /// What the top dialog shows, where that tells what a click chose in it.
    std::string shown;

    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* out)
{
    *out << fmt::format("scene {}, dialogs [{}], open [{}], requests [{}], messages [{}], {} file choosers, {} pages "
                        "opened, showing \"{}\", {} clicks heard",
                        static_cast<int>(outcome.scene), fmt::join(outcome.dialogs, " "),
                        fmt::join(outcome.overlays, " "), fmt::join(outcome.requests, " "),
                        fmt::join(outcome.messages, " "), outcome.fileChoosers, outcome.pagesOpened, outcome.shown,
                        outcome.clicksHeard);
}

/// What a click can open besides a dialog.
constexpr const char* kOverlays[] = {"menuPage", "spinnerList", "serverpage", "gamemenu", "chat", "PurchaseOffer"};

/// Everything that the game has asked of the stand-in so far, and the clicks heard from then on.
struct Sent
{
    size_t requests = 0;
    size_t messages = 0;
    /// Added to as they are heard, since the sounds are forgotten once they have been taken.
    size_t clicks = 0;
};

Sent sentSoFar(Game& game)
{
    game.takeSounds();
    return {game.server().calls().size(), game.standIn().game.heard().size()};
}

Outcome outcomeOf(Game& game, Sent& before)
{
    Outcome outcome;
    outcome.scene = BaseScene::currentSceneId;
    if (BaseScene* scene = game.scene()) {
        for (ax::Node* child : scene->getChildren()) {
            if (const auto* dialog = dynamic_cast<BaseDialog*>(child); dialog && dialog->isShown())
                outcome.dialogs.push_back(dialog->getName().empty() ? typeid(*dialog).name() : dialog->getName());
        }
    }
    for (const char* name : kOverlays) {
        if (game.find(name))
            outcome.overlays.emplace_back(name);
    }
    const std::vector<standin::ApiCall> calls = game.server().calls();
    for (size_t i = before.requests; i < calls.size(); ++i)
        outcome.requests.push_back(calls[i].key);
    const std::vector<std::string> heard = game.standIn().game.heard();
    for (size_t i = before.messages; i < heard.size(); ++i)
        outcome.messages.push_back(fmt::format("{:x}", static_cast<int>(codeOf(heard[i]))));
    outcome.fileChoosers = game.desktop().fileDialogs.size();
    outcome.pagesOpened = game.desktop().openedUrls.size();
    before.clicks += std::ranges::count(game.takeSounds(), std::string("click"));
    outcome.clicksHeard = before.clicks;
    if (const BaseDialog* dialog = game.dialog()) {
        if (const auto* title = dialog->getChildByName<ax::Label>("title"))
            outcome.shown = title->getString();
    }
    return outcome;
}

// The screens, each at rest, as a player meets them.

void offlineMenu(Game& game)
{
    Game::profile().setString("Games_Nickname", "Player");
    game.enter(SceneSelectSingle::create());
    game.advance(2);
    game.awaitReplies();
}

/// The first start offline asks for a nickname, once the player has declined to restore a record; this one is too
/// short, and the question comes again.
void firstNickname(Game& game)
{
    Game::profile().setBool("Restore", false);
    game.enter(SceneSelectSingle::create());
    game.waitForDialog<DialogInput>();
    game.find<ax::ui::EditBox>("input")->setText("Mei");
}

void offlineTable(Game& game)
{
    offlineMenu(game);
    game.click("startgame");
    game.awaitScene(SceneId::GameOffline);
    game.waitFor("optionextend", 10);
    game.advance(3);
}

void onlineMenu(Game& game)
{
    game.logIn();
    game.enter(SceneSelectConnect::create());
    game.advance(2);
    game.awaitReplies();
}

void openSideMenu(Game& game)
{
    game.click("setting");
    game.advance(0.5f);
}

/// Opens the dialog and closes it again; its reply is kept, and read at once the next time.
void seeOnce(Game& game, const std::function<void()>& open)
{
    open();
    game.waitForDialog();
    game.awaitReplies();
    game.advance(0.5f);
    game.press(Journey::Key::KEY_ESCAPE);
    game.waitUntilNoDialog();
    // Longer than the pause of the button that opened it.
    game.advance(1.2f);
}

void onlineMenuWithBoardsSeen(Game& game)
{
    onlineMenu(game);
    seeOnce(game, [&game] { game.click("leaderboard"); });
}

void onlineSideMenuWithNewsSeen(Game& game)
{
    onlineMenu(game);
    seeOnce(game, [&game] {
        openSideMenu(game);
        game.click(fmt::format("item{}", int{kMenuNews}));
    });
    openSideMenu(game);
}

/// Back is pressed a moment after the page began to slide in, over the panel that then comes back.
void serverPageOpening(Game& game)
{
    onlineMenu(game);
    game.click("server");
    game.advance(0.05f);
}

void exchangeReady(Game& game)
{
    onlineMenu(game);
    game.click("exchange");
    game.waitForDialog();
    game.awaitReplies();
    game.click("coinfield");
    game.advance(1);
    game.click("spinnerList/item1");
    game.advance(1);
    game.click("spinnerList/ok");
    game.advance(1);
}

void prizeRegistrationForPoints(Game& game)
{
    game.standIn().members.update(standin::Members::kDemoId, [](standin::Member& demo) { demo.registerPrompt = true; });
    onlineMenu(game);
    game.click("actionregister");
    game.waitForDialog<DialogRegister>();
    game.click("registerDialog/point");
}

void characterPage(Game& game)
{
    onlineMenu(game);
    // So that the upload tile is in the first rows.
    MemberState::availableRoleIds = {1, 2};
    game.click("changerole");
    game.waitForDialog<DialogMemberConnect>();
    game.advance(0.5f);
}

const ax::Node* uploadTile(Game& game)
{
    for (ax::Node* row : game.find<ax::extension::TableView>("roletable")->getContainer()->getChildren()) {
        if (ax::Node* icon = row->getChildByTag(App::kUploadedRoleId))
            return icon;
    }
    return nullptr;
}

void logInPanel(Game& game)
{
    Game::profile().setBool("UserAgreement", true);
    game.enter(SceneWelcome::create());
    game.waitFor("panel/loginacc");
    game.advance(1);
}

void customerService(Game& game)
{
    logInPanel(game);
    game.click("panel/forget");
    game.waitForDialog<DialogService>();
}

void lobby(Game& game)
{
    game.logIn();
    BaseScene* menu = game.enter(BaseScene::create(SceneId::SelectConnect));
    game.add(PageServer::create(menu))->setPosition(640, 360);
    game.awaitReplies();
    game.click("server1");
    game.awaitScene(SceneId::Lobby);
    game.awaitUntil([&game] { return game.find<CButton>("join") && game.find<CButton>("join")->isEnabled(); });
    game.waitUntilGone("sceneLoading", 2);
    game.advance(1);
}

/// Reaches the screen, then opens its side menu.
std::function<void(Game&)> withSideMenu(std::function<void(Game&)> screen)
{
    return [screen = std::move(screen)](Game& game) {
        screen(game);
        openSideMenu(game);
    };
}

/// An item of the side menu.
std::function<const ax::Node*(Game&)> item(int id)
{
    return [id](Game& game) { return game.waitFor(fmt::format("item{}", id), 5); };
}

/// Reaches the screen with the referral switch on, which the side menus then offer.
std::function<void(Game&)> withReferrals(std::function<void(Game&)> screen)
{
    return [screen = std::move(screen)](Game& game) {
        App::referrer = true;
        screen(game);
    };
}

/// The demo member as the log-in reply describes it, changed.
std::function<void(Game&)> onlineMenuWith(std::function<void(standin::Member&)> change)
{
    return [change = std::move(change)](Game& game) {
        game.standIn().members.update(standin::Members::kDemoId, change);
        onlineMenu(game);
    };
}

void logInPanelFilled(Game& game)
{
    logInPanel(game);
    game.find<ax::ui::EditBox>("panel/account")->setText(standin::Members::kDemoAccount);
    game.find<ax::ui::EditBox>("panel/password")->setText(standin::Members::kDemoPassword);
}

/// The offline menu's change button has no name: it is the scene's button of that place in the keyboard order.
const ax::Node* offlineChangeButton(Game& game)
{
    for (ax::Node* child : game.scene()->getChildren()) {
        if (const auto* button = dynamic_cast<CButton*>(child); button && button->getKeyboardOrder() == 4)
            return button;
    }
    return nullptr;
}

void tableMenu(Game& game)
{
    offlineTable(game);
    game.click("optionextend");
    game.advance(1);
}

/// A button that opens something, on a screen that a player reaches first.
struct Opener
{
    const char* what;
    std::function<void(Game&)> reach;
    std::function<const ax::Node*(Game&)> button;
};

std::function<const ax::Node*(Game&)> named(std::string name)
{
    return [name = std::move(name)](Game& game) { return game.waitFor(name, 5); };
}

const Opener kOfflineMenuOpeners[] = {
    {"offline menu: side menu", offlineMenu, named("setting")},
    {"offline menu: profile by the picture", offlineMenu, named("avatar")},
    {"offline menu: profile by the name", offlineMenu, named("namebutton")},
    {"offline menu: leader boards", offlineMenu, named("leaderboard")},
    {"offline menu: achievements", offlineMenu, named("achievement")},
    {"offline menu: a first nickname refused for its length", firstNickname, named("ok")},
    {"offline menu: the table", offlineMenu, named("startgame")},
    {"offline side menu: customer service", withSideMenu(offlineMenu), item(kMenuService)},
    {"offline side menu: news", withSideMenu(offlineMenu), item(kMenuNews)},
    {"offline side menu: languages", withSideMenu(offlineMenu), item(1007)},
    {"offline side menu: exit", withSideMenu(offlineMenu), item(1006)},
    {"offline menu: profile by the change button", offlineMenu, offlineChangeButton},
    {"offline side menu: referrals", withSideMenu(withReferrals(offlineMenu)), item(kMenuReferrer)},
};

const Opener kOnlineMenuOpeners[] = {
    {"online menu: side menu", onlineMenu, named("setting")},
    {"online menu: profile by the picture", onlineMenu, named("avatarbutton")},
    {"online menu: profile by the name", onlineMenu, named("namebutton")},
    {"online menu: leader boards", onlineMenu, named("leaderboard")},
    {"online menu: leader boards, seen before", onlineMenuWithBoardsSeen, named("leaderboard")},
    {"online menu: character by the change button", onlineMenu, named("changerole")},
};

const Opener kOnlineMenuOfferOpeners[] = {
    {"online menu: prize registration", onlineMenuWith([](standin::Member& demo) { demo.registerPrompt = true; }),
     named("actionregister")},
    {"online menu: the offer poster", onlineMenuWith([](standin::Member& demo) { demo.purchaseOfferState = 0; }),
     named("purchaseoffericon")},
    {"online menu: coin exchange", onlineMenu, named("exchange")},
    {"online menu: coins", onlineMenu, named("coin")},
    {"online menu: server page", onlineMenu, named("server")},
    {"online menu: the server page's back as it opens", serverPageOpening, named("serverback")},
    {"online menu: the ticker's link", onlineMenu, named("marquee")},
};

const Opener kOnlineSideMenuOpeners[] = {
    {"online side menu: customer service", withSideMenu(onlineMenu), item(kMenuService)},
    {"online side menu: news", withSideMenu(onlineMenu), item(kMenuNews)},
    {"online side menu: languages", withSideMenu(onlineMenu), item(1007)},
    {"online side menu: leave", withSideMenu(onlineMenu), item(SceneSelectConnect::kMenuLeave)},
    {"online menu: news in the side menu, read before", onlineSideMenuWithNewsSeen,
     named(fmt::format("item{}", int{kMenuNews}))},
    {"online side menu: referrals", withSideMenu(withReferrals(onlineMenu)), item(kMenuReferrer)},
};

const Opener kOnlineMenuDialogOpeners[] = {
    {"coin exchange: its question", exchangeReady, named("exchange/ok")},
    {"prize registration: its question", prizeRegistrationForPoints, named("registerDialog/ok")},
    {"character page: the upload tile", characterPage, uploadTile},
};

const Opener kLogInOpeners[] = {
    {"log-in: side menu", logInPanel, named("setting")},
    {"log-in: customer service", logInPanel, named("panel/forget")},
    {"log-in: registration", logInPanel, named("panel/register")},
    {"log-in: remembered accounts", logInPanel, named("panel/otheraccount")},
    {"log-in: log in", logInPanelFilled, named("panel/loginacc")},
    {"log-in: sign in by a code", logInPanel, named("loginlc")},
    {"log-in: sign in through a browser", logInPanel, named("logingg")},
    {"customer service: its picture", customerService, named("upload")},
};

const Opener kLogInSideMenuOpeners[] = {
    {"log-in side menu: record transfer", withSideMenu(logInPanel), item(1006)},
    {"log-in side menu: terms", withSideMenu(logInPanel), item(1007)},
    {"log-in side menu: languages", withSideMenu(logInPanel), item(1005)},
    {"log-in side menu: exit", withSideMenu(logInPanel), item(1010)},
};

const Opener kLobbyOpeners[] = {
    {"lobby: side menu", lobby, named("setting")},
    {"lobby: new table", lobby, named("create")},
    {"lobby side menu: customer service", withSideMenu(lobby), item(kMenuService)},
    {"lobby: back", lobby, named("back")},
    {"lobby side menu: news", withSideMenu(lobby), item(kMenuNews)},
    {"lobby side menu: exit", withSideMenu(lobby), item(1005)},
    {"lobby: quick seat", lobby, named("join")},
};

const Opener kTableOpeners[] = {
    {"offline table: table menu", offlineTable, named("optionextend")},
    {"offline table: table menu by the bar", offlineTable, named("menuarea")},
    {"table menu: options", tableMenu, named("gamemenu/mn_option")},
    {"table menu: leave", tableMenu, named("gamemenu/mn_exit")},
    {"offline table: talk", offlineTable, named("talk")},
};

/// The buttons of one place of the game that open something.
struct Screen
{
    const char* name;
    std::span<const Opener> openers;
};

const Screen kScreens[] = {
    {"OfflineMenu", kOfflineMenuOpeners},
    {"OnlineMenu", kOnlineMenuOpeners},
    {"OnlineMenuOffers", kOnlineMenuOfferOpeners},
    {"OnlineSideMenu", kOnlineSideMenuOpeners},
    {"OnlineMenuDialogs", kOnlineMenuDialogOpeners},
    {"LogIn", kLogInOpeners},
    {"LogInSideMenu", kLogInSideMenuOpeners},
    {"Lobby", kLobbyOpeners},
    {"Table", kTableOpeners},
};

/// From the first click, long enough for every entry, fade and reply, and the same for any number of clicks.
constexpr float kSettleSeconds = 2.5f;

/// Clicks the opener's button, then clicks again where the first click landed, `gap` seconds after the one before,
/// while the button that the screen offered is still there.
using Clicking = std::function<void(Game&, const ax::Node* button)>;

Clicking repeatedly(int clicks, float gap)
{
    return [clicks, gap](Game& game, const ax::Node* button) {
        game.clickRepeatedly(button, clicks, gap);
        game.advance(kSettleSeconds - static_cast<float>(clicks - 1) * gap);
    };
}

/// A first click, and a second one where it landed once all that it opened has come in and settled.
void clickTwiceAtRest(Game& game, const ax::Node* button)
{
    const ax::Vec2 point = Journey::centerOf(button);
    game.click(button);
    game.advance(kSettleSeconds);
    game.awaitReplies();
    game.click(point);
    game.advance(kSettleSeconds);
}

Outcome afterClicks(const Opener& opener, const Clicking& clicking, bool once = false)
{
    Game game({.server = true, .sounds = true});
    opener.reach(game);
    // What the screen asked for on its way in has reached the stand-in before the count starts.
    game.awaitReplies();
    const ax::Node* button = opener.button(game);
    if (!button)
        throw std::runtime_error(std::string("no button for ") + opener.what);
    Sent before = sentSoFar(game);
    const Outcome atRest = outcomeOf(game, before);
    const BaseDialog* dialogAtRest = game.dialog();
    clicking(game, button);
    game.awaitReplies();
    game.step();
    Outcome outcome = outcomeOf(game, before);
    if (once && outcome == atRest && game.dialog() == dialogAtRest)
        ADD_FAILURE() << opener.what << ": a click opens nothing";
    return outcome;
}

/// The buttons of one place, clicked at one pace.
struct Pace
{
    Screen screen;
    float gap;
};

std::vector<Pace> allPaces()
{
    std::vector<Pace> paces;
    for (const Screen& screen : kScreens) {
        for (const float gap : Journey::kDoubleClickGaps)
            paces.push_back({screen, gap});
    }
    return paces;
}

} // namespace

class DoubleClick : public TestWithParam<Pace>
{
};

// Within the double-click time the second and third clicks reach only what the first reached. Beyond it the second is
// a click of its own on whatever stands there by then: on what came in, as a click once it has settled would be, or on
// nothing while that still comes in.
TEST_P(DoubleClick, ADoubleOrTripleClickOpensWhatOneClickOpensAndNothingMore)
{
    const float gap = GetParam().gap;
    const bool isDoubleClick = ax::EventDispatcher::isWithinDoubleClickTime(std::lround(gap * 1000));
    for (const Opener& opener : GetParam().screen.openers) {
        const Outcome once = afterClicks(opener, repeatedly(1, gap), true);
        if (isDoubleClick) {
            for (const int clicks : {2, 3})
                EXPECT_EQ(afterClicks(opener, repeatedly(clicks, gap)), once)
                    << opener.what << ", " << clicks << " clicks";
        } else {
            const Outcome atRest = afterClicks(opener, clickTwiceAtRest);
            EXPECT_THAT(afterClicks(opener, repeatedly(2, gap)), AnyOf(once, atRest)) << opener.what;
        }
    }
}

namespace {

/// Where players met a second press that acted, at the paces they clicked, up to the double-click time itself.
const Opener kSlowlyDoubleClicked[] = {
    {"coin exchange: its question", exchangeReady, named("exchange/ok")},
    {"prize registration: its question", prizeRegistrationForPoints, named("registerDialog/ok")},
    {"online menu: profile by the picture", onlineMenu, named("avatarbutton")},
};
constexpr float kSlowGaps[] = {0.32f, 0.34f, 0.38f, 0.4f};

} // namespace

TEST(SlowDoubleClick, TheButtonsThatPlayersMetOpenOnceUpToTheDoubleClickTime)
{
    for (const Opener& opener : kSlowlyDoubleClicked) {
        const Outcome once = afterClicks(opener, repeatedly(1, 0), true);
        for (const float gap : kSlowGaps)
            EXPECT_EQ(afterClicks(opener, repeatedly(2, gap)), once) << opener.what << " at " << gap << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(, DoubleClick, ValuesIn(allPaces()), [](const TestParamInfo<Pace>& pace) {
    return fmt::format("{}_{}ms", pace.param.screen.name, static_cast<int>(pace.param.gap * 1000 + 0.5f));
});

namespace {

/// A press held on a button while something opens over it, which comes up once that has opened.
struct HeldPress
{
    const char* what;
    std::function<void(Game&)> reach;
    const char* button;
    /// Opens something over the held button, as the game or the player's keys do.
    std::function<void(Game&)> openOver;
};

void noticeFromServer(Game& game)
{
    game.scene()->showNotice(NoticeType::Text, "Notice", "The servers restart at noon.");
}

void escape(Game& game)
{
    game.press(Journey::Key::KEY_ESCAPE);
}

/// Moves the keyboard focus to the named button and presses it, as a player who holds the mouse down elsewhere may.
std::function<void(Game&)> byKeys(std::string name)
{
    return [name = std::move(name)](Game& game) {
        const ax::Node* button = game.waitFor(name, 5);
        for (int step = 0; step < 20 && game.focused() != button; ++step)
            game.press(Journey::Key::KEY_DOWN_ARROW);
        ASSERT_EQ(game.focused(), button) << "the keys never reach " << name;
        game.press(Journey::Key::KEY_ENTER);
    };
}

/// The stand-in's game server hears what the table sends; the test hands the table what it receives.
struct OnlineHand : OnlineTable
{
    using OnlineTable::handUnderWay;
    using OnlineTable::kOwn;
    using OnlineTable::leftWinsOnTheOwnDiscard;
};

/// The online table's result panel, at the end of a hand that the player lost.
void onlineResult(Game& game)
{
    WSNetwork* network = WSNetwork::acquire();
    network->connect(game.standIn().game.url(), [](WSNetwork*, WSNetwork::STATUS) {});
    game.awaitUntil([network] { return network->isOpen(); });
    OnlineState::currentNetwork = network;
    OnlineState::serverUserId = OnlineHand::kOwn;
    SessionSettings::tableKind = 1;
    Game::profile().setBool("UserAgreement", true);
    game.enter(SceneGameOnline::create());
    Kivhall& table = TableDriver(game).table();
    table.onReceiveMessage(OnlineHand::handUnderWay("123m 789m 12345p 5556s E").build());
    game.advance(2);
    table.onReceiveMessage(OnlineHand::leftWinsOnTheOwnDiscard().build());
    game.waitFor("exitbutton", 5);
    game.advance(1.5f);
}

const HeldPress kHeldPresses[] = {
    {"online menu's boards under a notice", onlineMenu, "leaderboard", noticeFromServer},
    {"online menu's exchange under a notice", onlineMenu, "exchange", noticeFromServer},
    {"log-in's forgotten password under the quit question", logInPanel, "panel/forget", escape},
    {"lobby's new table under the leave question", lobby, "create", escape},
    {"online result's exit under a notice", onlineResult, "exitbutton", noticeFromServer},
    {"online menu's boards under the side menu", onlineMenu, "leaderboard", byKeys("setting")},
    {"log-in's forgotten password under the remembered accounts", logInPanel, "panel/forget",
     byKeys("panel/otheraccount")},
    {"the table's talk button under the table menu", offlineTable, "talk",
     [](Game& game) { game.press(Journey::Key::KEY_MENU); }},
};

} // namespace

TEST(HeldPress, APressHeldWhileSomethingOpensOverItDoesNothingWhenItComesUp)
{
    for (const HeldPress& held : kHeldPresses) {
        Game game({.server = true, .sounds = true});
        held.reach(game);
        game.awaitReplies();
        game.touchDown(game.waitFor(held.button, 5));
        Sent before = sentSoFar(game);
        const Outcome atRest = outcomeOf(game, before);
        held.openOver(game);
        game.advance(1);
        game.awaitReplies();
        const Outcome opened = outcomeOf(game, before);
        ASSERT_NE(opened, atRest) << held.what << ": nothing opened";
        game.touchUp();
        game.advance(1.5f);
        game.awaitReplies();
        EXPECT_EQ(outcomeOf(game, before), opened) << held.what;
    }
}
