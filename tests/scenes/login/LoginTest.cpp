// The log-in scene against the stand-in: by account, by code and through a browser, and the online menu it leads to.

#include "standin/Login.h"
#include "app/RemoteSettings.h"
#include "assets/SpineRole.h"
#include "dialogs/DialogAgreement.h"
#include "dialogs/DialogInput.h"
#include "dialogs/DialogMessage.h"
#include "dialogs/DialogRating.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/core/Random.h"
#include "member/DialogReferrer.h"
#include "member/DialogReferrerClaim.h"
#include "member/DialogRegister.h"
#include "member/DialogService.h"
#include "member/DialogTransfer.h"
#include "platform/engine/base/RandomHelper.h"
#include "platform/engine/http/HttpClient.h"
#include "platform/engine/text/Label.h"
#include "platform/engine/ui/EditBox.h"
#include "scenes/LoginReply.h"
#include "scenes/RememberedAccounts.h"
#include "scenes/SceneWelcome.h"
#include "support/game/Game.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <regex>
#include <set>
#include <stdexcept>
#include <thread>

using namespace testing;
using standin::Members;

namespace {

// Each test that works the panel follows one path: openPanel brings up the scene, the helpers fill
// boxes and press buttons by node name, and the test then waits for a scene, a dialog or a toast.
// Game time moves only as the tests run it, while replies arrive in real time, so waits for the
// two are kept apart. This second is the game time given to the panel after its log-in button is
// first found, before anything is pressed or pictured.
constexpr auto kPanelSeconds = 1.f;

/// A profile whose terms have been accepted, at the log-in panel.
void openPanel(Game& game)
{
    // Set before the scene is created, so that it finds the terms accepted from its first frame
    // and the panel can come.
    Game::profile().setBool("UserAgreement", true);
    game.enter(SceneWelcome::create());
    game.waitFor("panel/loginacc");
    game.advance(kPanelSeconds);
}

// Looks only below the panel and throws when the box is absent, so a renamed box fails the test by
// name instead of crashing on a null pointer. The reference belongs to the current scene; fetch it
// again after a restart or a change of scene.
ax::ui::EditBox& box(const Game& game, std::string_view name)
{
    auto* found = game.find<ax::ui::EditBox>("panel/" + std::string(name));
    if (!found)
        throw std::runtime_error("There is no box " + std::string(name));
    return *found;
}

// Leaves the box in editing, since nothing here ends the typing. With an empty text it just clears
// the box and puts the cursor there, which the test of the Enter key relies on.
void typeInto(Game& game, std::string_view name, std::string_view text)
{
    // The panel may have filled the box from the last log-in, and the typed text must replace that
    // rather than join it.
    box(game, name).setText({});
    game.click("panel/" + std::string(name));
    game.type(text);
}

// Ends with the press and waits for nothing, so that the caller can await the next scene, take a
// toast or look at a request still in flight.
void logInByAccount(Game& game, std::string_view account, std::string_view password)
{
    typeInto(game, "account", account);
    typeInto(game, "password", password);
    game.click("panel/loginacc");
}

/// What the browser was sent to for the latest sign-in.
std::string signInSession(Game& game)
{
    // Kept as a reference on purpose: the match below points into the last address, which must
    // outlive it until the session is copied out on return.
    const std::vector<std::string>& urls = game.desktop().openedUrls;
    std::smatch found;
    // The session is a run of hex digits and dashes that must be followed by an ampersand, so it
    // may not be the last parameter. From "session=3f-9a&l=2" the group takes "3f-9a".
    if (urls.empty() || !std::regex_search(urls.back(), found, std::regex("session=([0-9a-f-]+)&")))
        throw std::runtime_error("No sign-in page was opened");
    return found[1];
}

/// Does what the player does on the sign-in page that the browser shows.
void signInOnPage(Game& game, const std::string& session)
{
    const std::string page = game.standIn().settings.at("OAUTH_GG");
    // Finds where the path begins by skipping the two slashes after the scheme. With "http" they
    // stand at 5, so the search starts at 7, the first letter of the host, and stops at the next
    // slash. What lies before goes to the client, the rest is the path to ask for.
    const size_t pathStart = page.find('/', page.find("//") + 2);
    httplib::Client client(page.substr(0, pathStart));
    // The call blocks until the page has answered, without the game's clock moving. It checks that
    // a reply came, not its status. A failed ASSERT returns from this helper only, which is why
    // the helper must return void; the calling test goes on.
    ASSERT_TRUE(client.Get(page.substr(pathStart) + "?session=" + session + "&l=2&name=guest"));
}

/// However long the machine takes to answer, the game's clock stands still: frames of no time deliver the replies.
void awaitRepliesOnAHeldClock(Game& game)
{
    // Real time, not game time: the limit only turns a reply that never comes into a failure
    // instead of an endless loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // With no request in flight this returns at once and runs no frame, so it can also be called
    // where no poll is expected.
    while (ax::network::HttpClient::getInstance()->isBusy()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("A request was never answered");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // A frame is needed to hand over the reply, but its length must be zero. Any game time
        // passed here would bring the next poll closer by an amount that depends on the machine.
        game.director().update(0);
    }
}

// Counts the polls that have reached the server, including one whose reply is still held back.
size_t pollsSent(Game& game)
{
    return game.server().calls("U36").size();
}

// Looks for the secret anywhere inside each stored value, whatever its key, so a password within a
// longer text is found too. It sees clear text only: an encoded password does not match.
bool profileHolds(std::string_view secret)
{
    for (const auto& [key, value] : Game::profile().getAll()) {
        if (value.find(secret) != std::string::npos)
            return true;
    }
    return false;
}

/// The ratio of the lighter colour's light to the darker's, as the eye sees it; text reads from 4.5 on.
double contrast(ax::Color4B first, ax::Color4B second)
{
    // Relative luminance: each channel is made linear, then weighted by how bright the eye finds
    // it, with green counting most. Transparency is ignored.
    const auto luminance = [](ax::Color4B colour) {
        const auto linear = [](uint8_t channel) {
            const double value = channel / 255.0;
            // Very dark channels use the straight part of the curve: 10 of 255 is 0.0392 and is
            // divided, while 11 of 255 is 0.0431 and takes the power.
            return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
    };
    const double one = luminance(first);
    const double other = luminance(second);
    // Taking the larger over the smaller makes the order of the arguments irrelevant. White on
    // black gives 1.05 / 0.05 = 21, and a colour on itself gives 1; the added 0.05 also keeps
    // black from dividing by zero.
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

/// The colours of the texts within the node, those of its buttons' captions included.
void collectTextColours(const ax::Node& node, std::vector<ax::Color4B>& colours)
{
    // Visibility is not asked, so the colour of a hidden label is collected as well.
    if (const auto* label = dynamic_cast<const ax::Label*>(&node))
        colours.push_back(label->getTextColor());
    // Widgets keep their inner parts, such as a button's caption, among the protected children,
    // which the ordinary list does not show. Both lists are walked by pointer, so neither is
    // copied.
    for (const auto* children : {&node.getProtectedChildren(), &node.getChildren()}) {
        for (const ax::Node* child : *children)
            collectTextColours(*child, colours);
    }
}

} // namespace

TEST(Login, AReplysOfflineRecordCorrectionsAreWrittenWhenTheLogInSceneNextOpens)
{
    Game game;
    // This list is static rather than part of the game object, so it is emptied to hold nothing
    // but what the reply below brings.
    RemoteSettings::offlineUpdates.clear();
    Game::profile().setInt64("Games_Point1", 70);
    Game::profile().setString("UB1", "https://home.test/");
    // Four corrections: a number too large for 32 bits, a negative one, and two for keys that are
    // not part of the record, one of them already stored and one not.
    ASSERT_TRUE(readLoginReply(standin::resultXml(standin::xmlElement("loginkey", "key") +
                                                  R"(<updateoffline data="5000000000">Games_Point1</updateoffline>)"
                                                  R"(<updateoffline data="-3">Games_Lose</updateoffline>)"
                                                  R"(<updateoffline data="1">UB1</updateoffline>)"
                                                  R"(<updateoffline data="2">UB2</updateoffline>)")));
    // Reading the reply only queues the corrections. The stored 70 must stand until the scene
    // opens and writes them.
    EXPECT_EQ(Game::profile().getInt64("Games_Point1", -1), 70);
    game.enter(SceneWelcome::create());
    EXPECT_EQ(Game::profile().getInt64("Games_Point1", -1), 5'000'000'000);
    EXPECT_EQ(Game::profile().getInt64("Games_Lose", 0), -3);
    // Corrections of the record only: the addresses of the web API stay this device's.
    EXPECT_EQ(Game::profile().getString("UB1", ""), "https://home.test/");
    EXPECT_EQ(Game::profile().getString("UB2", "none"), "none");
    // The queue is emptied once written, so a later opening of the scene does not put old values
    // over newer ones.
    EXPECT_TRUE(RemoteSettings::offlineUpdates.empty());
}

TEST(Login, AReplyWithoutTheOfferOrTheRegisterPromptClearsThoseOfTheMemberBefore)
{
    Game game;
    // The reply is read directly, without a server, and sets both values away from their defaults,
    // so that the second reply has something to clear.
    ASSERT_TRUE(readLoginReply(standin::resultXml(standin::xmlElement("loginkey", "first") +
                                                  standin::xmlElement("purchasemascot", "2") +
                                                  standin::xmlElement("actionregister", "1"))));
    EXPECT_EQ(MemberState::purchaseOfferState, 2);
    EXPECT_TRUE(MemberState::registerPrompt);
    ASSERT_TRUE(readLoginReply(standin::resultXml(standin::xmlElement("loginkey", "second"))));
    // The second reply names neither element. -1 stands for no offer, and a value left at 2 would
    // show this member the offer made to the one before.
    EXPECT_EQ(MemberState::purchaseOfferState, -1);
    EXPECT_FALSE(MemberState::registerPrompt);
}

TEST(Login, ARememberedTimeBeyond2038IsKeptWhenTheListIsRewritten)
{
    Game game;
    // 2040-01-01, which 32 bits do not hold.
    constexpr int64_t kLate = 2208988800;
    RememberedAccounts::remember("first", "secret");
    // Written straight into the profile behind the list's back, so the next call to remember must
    // read this time and write it out again with the rewritten list.
    Game::profile().setInt64("LastLogin1", kLate);
    RememberedAccounts::remember("second", "other");
    // A known account keeps its time.
    RememberedAccounts::remember("FIRST", "secret");
    // Accounts match whatever their case: "FIRST" makes no third entry but takes over the entry of
    // "first", with the new spelling and the old time.
    EXPECT_THAT(RememberedAccounts::list(), ElementsAre(AllOf(Field(&AccountHistoryEntry::account, "FIRST"),
                                                              Field(&AccountHistoryEntry::lastLogin, kLate)),
                                                        Field(&AccountHistoryEntry::account, "second")));
    EXPECT_EQ(Game::profile().getInt64("LastLogin1"), kLate);
}

TEST(Login, AForgottenPasswordIsTakenToCustomerService)
{
    Game game({.server = true});
    openPanel(game);
    game.click("panel/forget");
    EXPECT_THAT(game.waitForDialog<DialogService>(), NotNull());
}

TEST(Login, ThePanelComesInWithAClick)
{
    Game game({.server = true, .sounds = true});
    openPanel(game);
    // Nothing has been clicked so far, so the sound comes from the panel's own entrance.
    EXPECT_THAT(game.takeSounds(), Contains("click"));
}

TEST(Login, ThePanelsCharactersMoveAsTheProgramsGeneratorDrawsAndLeaveTheRulesOneAlone)
{
    Game game({.server = true});
    std::set<std::vector<std::string>> looks;
    // Every round enters the scene anew, with the rules' generator put back to the same start and
    // the engine's given another seed.
    for (const uint32_t seed : {1, 2, 3, 4, 5, 6}) {
        // The rules' generator stands where it stands at every start, until a table opens.
        seedRandom(5489);
        ax::RandomHelper::getEngine().seed(seed);
        openPanel(game);
        std::vector<std::string> look;
        // The name of the running animation stands for the look of a character; the five names
        // together make one look of the panel.
        for (const char* role : {"1", "2", "3", "4", "5"})
            look.push_back(game.find<SpineRole>(std::string("logo/role/") + role)->getCurrent()->getAnimation().name);
        looks.insert(look);
        // This is the first number the rules' generator gives after the seed above. Had the panel
        // drawn even once from it, the draw here would be a later one and differ.
        EXPECT_EQ(randomInt32(), 3499211612u) << seed;
    }
    // Two seeds may happen to give the same look, so six different ones are not asked for, only
    // that the seed matters at all.
    EXPECT_GT(looks.size(), 1u);
}

TEST(Login, ByAccountOpensTheOnlineMenuAndPrefillsTheNextStartWithoutAClearPassword)
{
    Game game({.server = true});
    // Changed before the log-in, so that the menu receives it; seven digits make both thousands
    // separators show.
    game.standIn().members.update(Members::kDemoId, [](standin::Member& demo) { demo.points = 1234567; });
    openPanel(game);
    game.screenshot("login_panel");
    logInByAccount(game, Members::kDemoAccount, Members::kDemoPassword);
    game.awaitScene(SceneId::SelectConnect);
    game.advance(3);
    EXPECT_EQ(game.text("nicknamescene"), Members::kDemoAccount);
    EXPECT_EQ(game.text("point"), "1,234,567");
    game.screenshot("online_menu");

    // The profile outlives the restart, and the panel must fill its boxes from there.
    game.restart();
    openPanel(game);
    EXPECT_EQ(box(game, "account").getText(), Members::kDemoAccount);
    EXPECT_EQ(box(game, "password").getText(), Members::kDemoPassword);
    EXPECT_EQ(Game::profile().getInt("LastLoginType"), 1);
    // The box above was filled with the right password after a restart, so it is stored in some
    // form; here it is checked that the form is not clear text.
    EXPECT_FALSE(profileHolds(Members::kDemoPassword));
}

TEST(Login, TheShowcaseAccountLeadsToEveryOfferAndPromptOfTheOnlineMenu)
{
    Game game({.server = true});
    openPanel(game);
    logInByAccount(game, Members::kShowcaseAccount, Members::kDemoPassword);
    game.awaitScene(SceneId::SelectConnect);
    game.awaitReplies();
    // Dialogs are closed with Escape and given a second to settle, because the next step clicks a
    // button of the menu beneath.
    const auto closeWithEscape = [&] {
        game.press(ax::EventKeyboard::KeyCode::KEY_ESCAPE);
        game.waitUntilNoDialog();
        game.advance(1);
    };

    // The rating comes up unasked after the log-in, so it has to be met and closed before the
    // menu's own buttons are tried.
    ASSERT_THAT(game.waitForDialog<DialogRating>(), NotNull());
    game.screenshot("showcase-rating");
    closeWithEscape();
    game.screenshot("showcase-menu");

    game.click("actionregister");
    ASSERT_THAT(game.waitForDialog<DialogRegister>(), NotNull());
    game.screenshot("showcase-registration");
    closeWithEscape();

    game.click("purchaseoffericon");
    game.waitFor("PurchaseOffer");
    game.advance(1);
    game.screenshot("showcase-offer");
    game.click("PurchaseOffer/x");
    game.waitUntilGone("PurchaseOffer");
    game.advance(1);

    game.click("referrer");
    ASSERT_THAT(game.waitForDialog<DialogReferrerClaim>(), NotNull());
    game.screenshot("showcase-referral-claim");
    closeWithEscape();

    game.click("setting");
    game.waitFor("menuPage");
    game.advance(1);
    game.click("item1008");
    ASSERT_THAT(game.waitForDialog<DialogReferrer>(), NotNull());
    game.awaitReplies();
    game.advance(1);
    game.screenshot("showcase-referrals");
}

TEST(Login, ARefusedPasswordToastsAndDropsTheAccount)
{
    Game game({.server = true});
    RememberedAccounts::remember("other", "secret");
    RememberedAccounts::remember("DEMO", "stale");
    // Makes the stale entry the last log-in as well, so the panel fills both boxes with it and a
    // single press sends the wrong password.
    RememberedAccounts::storeLogin({.kind = LoginKind::Account, .data1 = "DEMO", .data2 = "stale"}, "DEMO");
    openPanel(game);
    EXPECT_EQ(box(game, "password").getText(), "stale");

    game.click("panel/loginacc");
    EXPECT_EQ(game.takeToast(), "The account or the password is wrong.");
    EXPECT_EQ(BaseScene::currentSceneId, SceneId::Welcome);
    // Only the refused account leaves the list; the other one, remembered beside it, must survive.
    ASSERT_THAT(RememberedAccounts::list(), ElementsAre(Field(&AccountHistoryEntry::account, "other")));
    EXPECT_EQ(Game::profile().getString("LastLoginPassword"), "");

    // The panel takes a second try at once.
    logInByAccount(game, Members::kDemoAccount, Members::kDemoPassword);
    game.awaitScene(SceneId::SelectConnect);
}

TEST(Login, EmptyBoxesAndAFailedReplySendNothingOrToast)
{
    Game game({.server = true});
    openPanel(game);
    game.click("panel/loginacc");
    EXPECT_EQ(game.takeToast(), localized("welcome_login_error1"));
    // Empty boxes are caught in the game itself: the toast comes without a log-in request.
    EXPECT_THAT(game.server().calls("U02"), IsEmpty());

    game.server().misbehave("U02", {.status = 500});
    logInByAccount(game, Members::kDemoAccount, Members::kDemoPassword);
    EXPECT_EQ(game.takeToast(), localized("welcome_login_error2"));
    EXPECT_EQ(BaseScene::currentSceneId, SceneId::Welcome);
    // A log-in is stored only once it succeeds; 0 means that there is none for the next start to
    // offer.
    EXPECT_EQ(Game::profile().getInt("LastLoginType"), 0);
}

TEST(Login, EnterInThePasswordBoxLogsInAsTheButtonDoesWithItsChecks)
{
    Game game({.server = true});
    openPanel(game);
    typeInto(game, "account", Members::kDemoAccount);
    // Clears the box and leaves it in editing, so the Enter that follows goes to the password box
    // with nothing in it.
    typeInto(game, "password", "");
    game.hold(ax::EventKeyboard::KeyCode::KEY_ENTER, 0.1f);
    EXPECT_FALSE(box(game, "password").isEditing());
    EXPECT_EQ(game.takeToast(), localized("welcome_login_error1"));
    EXPECT_THAT(game.server().calls("U02"), IsEmpty());

    // Enter in the account box only ends the typing there.
    typeInto(game, "password", Members::kDemoPassword);
    game.click("panel/account");
    game.press(ax::EventKeyboard::KeyCode::KEY_ENTER);
    game.advance(2);
    // Both boxes are filled by now, so a log-in from here would pass the checks and be sent. Two
    // seconds without a request show that Enter did not start one.
    EXPECT_THAT(game.server().calls("U02"), IsEmpty());

    game.click("panel/password");
    // Held for longer than a tap on purpose: the one request counted below shows that a key kept
    // down does not log in again and again.
    game.hold(ax::EventKeyboard::KeyCode::KEY_ENTER, 0.7f);
    game.awaitScene(SceneId::SelectConnect);
    EXPECT_EQ(game.server().calls("U02").size(), 1u);
}

TEST(Login, TheArrowsGoOnFromTheAccountBoxOnceEnterHasEndedItsTyping)
{
    using Key = ax::EventKeyboard::KeyCode;
    Game game;
    openPanel(game);
    // The dash stands for no focus at all; it matches no box name and still reads well in a
    // failure message.
    const auto focusedName = [&] {
        const ax::ui::Widget* focused = game.focused();
        return focused ? focused->getName() : std::string("-");
    };
    // The number of presses to the box depends on the panel's layout, so it is not fixed. The
    // limit of 20 ends the loop if the focus never gets there, and the ASSERT then tells where it
    // stopped.
    for (int step = 0; step < 20 && focusedName() != "account"; ++step)
        game.hold(Key::KEY_DOWN_ARROW, 0.15f);
    ASSERT_EQ(focusedName(), "account");
    game.hold(Key::KEY_ENTER, 0.15f);
    ASSERT_TRUE(box(game, "account").isEditing());
    box(game, "account").setText("");
    game.type("jade");
    // The pointer would lie over what is typed.
    EXPECT_FALSE(game.find("focusPointer"));
    game.screenshot("login-typing-by-keys");
    // The first Enter opened the box for typing and this one closes it. The focus must stay on the
    // box, or the arrow below would start from somewhere else.
    game.hold(Key::KEY_ENTER, 0.15f);
    EXPECT_FALSE(box(game, "account").isEditing());
    EXPECT_EQ(box(game, "account").getText(), "jade");
    EXPECT_EQ(focusedName(), "account");
    game.hold(Key::KEY_DOWN_ARROW, 0.15f);
    EXPECT_EQ(focusedName(), "password");
}

TEST(Login, AKilledServerIsToldAtEachAttemptAndTheNextOneIsStillSent)
{
    Game game({.server = true});
    openPanel(game);
    // Killed only after the panel is up, so that the log-in itself is what meets the dead server.
    game.killServer();
    // The second round shows that the first failure left nothing behind that would block another
    // request.
    for (int attempt = 0; attempt < 2; ++attempt) {
        logInByAccount(game, Members::kDemoAccount, Members::kDemoPassword);
        EXPECT_EQ(game.takeToast(), localized("welcome_login_error2")) << attempt;
        EXPECT_EQ(MemberState::loginKind, LoginKind::None) << attempt;
        EXPECT_EQ(BaseScene::currentSceneId, SceneId::Welcome) << attempt;
        // The log-in button rests for two seconds after each press.
        game.advance(2);
    }
}

TEST(Login, BrowserSignInPollsEveryTwoSecondsAndLogsInOnceThePageIsDone)
{
    Game game({.server = true});
    openPanel(game);
    game.click("signin/logingg");
    const std::string session = signInSession(game);
    EXPECT_THAT(game.desktop().openedUrls.back(), EndsWith("&l=2&standalone=1"));
    game.waitFor("oauth");
    game.screenshot("login_browser_wait");

    // Each poll waits for the previous reply, which comes in real time, so the clock is checked on either side and
    // held while the reply is awaited.
    for (size_t polls = 1; polls <= 2; ++polls) {
        // By the loop's own clock the first round checks at 1.8 seconds, before the poll, and at
        // 2.1, after it; the second checks at 3.9 and 4.2. Each pair brackets one two-second
        // interval, so a poll that is early or late fails.
        game.advance(1.8f);
        awaitRepliesOnAHeldClock(game);
        EXPECT_EQ(pollsSent(game), polls - 1);
        game.advance(0.3f);
        awaitRepliesOnAHeldClock(game);
        EXPECT_EQ(pollsSent(game), polls);
    }

    signInOnPage(game, session);
    // Carries the clock to the next poll, which is the one that finds the page finished.
    game.advance(2);
    game.awaitScene(SceneId::SelectConnect);
    EXPECT_EQ(MemberState::loginKind, LoginKind::Google);
    EXPECT_EQ(Game::profile().getInt("LastLoginType"), 3);
    EXPECT_EQ(Game::profile().getString("SignInGoogleData2"), "guest@example.com");
}

TEST(Login, AFinishedBrowserSignInWithoutACodeLogsIn)
{
    Game game({.server = true});
    openPanel(game);
    // Set before the button is pressed, so that the very first poll gets this finished state, with
    // an id and an address but no code.
    game.server().answer("U36",
                         standin::resultXml(standin::xmlElement("state", "1") + standin::xmlElement("id", "guest") +
                                            standin::xmlElement("email", "guest@example.com")));
    game.click("signin/logingg");
    game.advance(2);
    game.awaitScene(SceneId::SelectConnect);
    EXPECT_EQ(Game::profile().getString("SignInGoogleData2"), "guest@example.com");
}

TEST(Login, AfterACancelledBrowserSignInTheAccountLogsInAndALatePollIsDropped)
{
    Game game({.server = true});
    openPanel(game);
    game.click("signin/logingg");
    const std::string session = signInSession(game);
    // The sign-in is finished before the first poll, so the reply held back below is one that
    // would log the player in.
    signInOnPage(game, session);
    game.server().holdBack("U36");
    game.advance(2);
    // The poll must have reached the server before the cancel, or there would be no late reply to
    // drop.
    game.waitUntil([&] { return pollsSent(game) == 1; });
    game.click("oauthcancel");
    game.waitUntilGone("oauth");
    game.server().server().releaseDelayed();
    game.awaitReplies();
    game.advance(1);
    // The late reply has been delivered by now, and no log-in request may have followed from it.
    EXPECT_THAT(game.server().calls("U02"), IsEmpty());

    logInByAccount(game, Members::kDemoAccount, Members::kDemoPassword);
    game.awaitScene(SceneId::SelectConnect);
    EXPECT_EQ(MemberState::loginKind, LoginKind::Account);
}

TEST(Login, EscapeEndsTheWaitForABrowserSignInAndOnlyThenAsksAboutLeaving)
{
    Game game({.server = true});
    openPanel(game);
    game.click("signin/logingg");
    game.waitFor("oauth");
    game.press(ax::EventKeyboard::KeyCode::KEY_ESCAPE);
    game.waitUntilGone("oauth");
    // The first Escape is used up by the wait and must not also bring up the question about
    // leaving.
    EXPECT_THAT(game.dialog(), IsNull());
    // Longer than the two seconds between polls, so a wait that had only been hidden would have
    // sent one by now.
    game.advance(3);
    game.awaitReplies();
    EXPECT_EQ(pollsSent(game), 0);

    // Once the toast that sent the player to the browser has gone, so that only the question has a text.
    game.advance(4);
    game.press(ax::EventKeyboard::KeyCode::KEY_ESCAPE);
    game.waitForDialog<DialogMessage>();
    EXPECT_EQ(game.text("text"), localized("txt_exitappmsg"));
}

TEST(Login, TheWaitForABrowserSignInTakesTheKeysThatWouldPressThePanel)
{
    Game game({.server = true});
    openPanel(game);
    game.click("signin/logingg");
    const ax::Node* wait = game.waitFor("oauth");
    // Several steps, because focus could start inside the wait and leave it only with a later
    // arrow.
    for (int step = 0; step < 3; ++step) {
        game.hold(ax::EventKeyboard::KeyCode::KEY_RIGHT_ARROW, 0.2f);
        EXPECT_TRUE(game.isFocusWithin(wait)) << step;
    }
}

TEST(Login, AHeldKeyThatClosesAListOrTheSideMenuAsksNothing)
{
    using Key = ax::EventKeyboard::KeyCode;
    Game game({.server = true});
    RememberedAccounts::remember(Members::kDemoAccount, Members::kDemoPassword);
    openPanel(game);
    const auto openSideMenu = [&game] {
        game.click("setting");
        game.waitFor("menuPage");
        game.advance(1);
    };
    // Each held past what it closes takes to go: the list's slide, the side menu's slide.
    const struct
    {
        std::string_view what;
        std::function<void()> open;
        float seconds;
    } cases[] = {
        {"accounts", [&] { game.click("panel/otheraccount"); }, 1.6f},
        {"languages",
         [&] {
             openSideMenu();
             game.click("item1005");
         },
         1.6f},
        {"side menu", openSideMenu, 0.6f},
    };
    // Each case starts from the plain panel again, as the checks at the end of the round make sure
    // that list and menu are both gone.
    for (const auto& [what, open, seconds] : cases) {
        open();
        game.advance(1);
        // The key is still down after the list or menu has gone. If that counted as a new press,
        // it would reach the scene and bring up the question about leaving.
        game.hold(Key::KEY_ESCAPE, seconds);
        game.advance(1);
        EXPECT_THAT(game.dialog(), IsNull()) << what;
        EXPECT_THAT(game.find("spinnerList"), IsNull()) << what;
        EXPECT_THAT(game.find("menuPage"), IsNull()) << what;
        // The buttons rest after a click.
        game.advance(2);
    }
}

TEST(Login, BrowserButtonsWaitWhileAnAccountLogInIsInFlight)
{
    Game game({.server = true});
    openPanel(game);
    game.server().holdBack("U02");
    logInByAccount(game, Members::kDemoAccount, Members::kDemoPassword);
    game.waitUntil([&] { return game.server().calls("U02").size() == 1; });
    // Past the two seconds for which buttons rest after a press, so that only the unanswered
    // log-in can be what stops the browser button.
    game.advance(2.1f);
    game.click("signin/logingg");
    EXPECT_THAT(game.desktop().openedUrls, IsEmpty());

    game.server().server().releaseDelayed();
    game.awaitScene(SceneId::SelectConnect);
    // The held log-in goes through as if the browser button had not been touched, and is stored as
    // one by account.
    EXPECT_EQ(Game::profile().getInt("LastLoginType"), 1);
    EXPECT_FALSE(profileHolds(Members::kDemoPassword));
}

TEST(Login, ByCodeBindsTheDeviceSoThatTheNextStartLogsInWithOneClick)
{
    Game game({.server = true});
    openPanel(game);
    game.click("signin/loginlc");
    game.waitForDialog<DialogInput>();
    game.screenshot("login_code");
    game.click("input");
    // A wrong code first: the message must lead back to the panel, from where the dialog can be
    // opened again.
    game.type("000000");
    game.click("ok");
    EXPECT_THAT(game.awaitDialog<DialogMessage>(), NotNull());
    EXPECT_EQ(game.text("text"), localized("welcome_logincodeerror2"));
    game.click("ok");
    game.waitUntilNoDialog();
    // The button rests for two seconds after each press.
    game.advance(2);

    game.click("signin/loginlc");
    game.waitForDialog<DialogInput>();
    game.click("input");
    game.type(standin::kDemoLoginCode);
    game.click("ok");
    game.awaitScene(SceneId::SelectConnect);
    EXPECT_EQ(Game::profile().getInt("LastLoginType"), 6);

    game.restart();
    openPanel(game);
    // With a log-in by code there is no password to fill in, so the box names the kind of log-in
    // in its placeholder instead.
    EXPECT_EQ(box(game, "password").getPlaceHolder(), localized("welcome_logintype6"));
    game.click("signin/loginlc");
    game.awaitScene(SceneId::SelectConnect);
    // The same button that asked for a code before the restart now leads straight to the menu.
    EXPECT_THAT(game.dialog(), IsNull());
}

TEST(Login, AFailedAutomaticCodeLogInForgetsItAndKeepsOnePanel)
{
    Game game({.server = true});
    // Stores a log-in by code that the server knows nothing of, so the button tries it by itself
    // and is refused.
    RememberedAccounts::storeLogin({.kind = LoginKind::Code, .data1 = App::deviceId}, "player001");
    openPanel(game);
    game.click("signin/loginlc");
    EXPECT_EQ(game.takeToast(), "This device is not linked to an account.");
    EXPECT_EQ(Game::profile().getInt("LastLoginType"), 0);
    // Counts the scene's direct children, since a lookup by name would not tell one panel from two
    // lying on top of each other.
    const auto panels = std::ranges::count_if(game.scene()->getChildren(),
                                              [](const ax::Node* child) { return child->getName() == "panel"; });
    EXPECT_EQ(panels, 1);

    game.advance(2);
    game.click("signin/loginlc");
    // With the stored log-in forgotten, the button asks for a code again instead of repeating the
    // refused attempt.
    EXPECT_THAT(game.waitForDialog<DialogInput>(), NotNull());
}

TEST(Login, RegistrationFillsTheBoxesReadably)
{
    Game game({.server = true});
    openPanel(game);
    game.click("panel/register");
    EXPECT_EQ(game.takeToast(), localized("welcome_register_success"));
    const std::string account = box(game, "account").getText();
    EXPECT_THAT(account, StartsWith("player"));
    // The player has not chosen this password and must be able to read it to note it down.
    EXPECT_FALSE(box(game, "password").isMasked());
    // Registration alone puts the account on the list, before any log-in with it.
    ASSERT_THAT(RememberedAccounts::list(), ElementsAre(Field(&AccountHistoryEntry::account, account)));

    // The boxes are left as registration filled them, so this log-in also proves that the password
    // shown is the right one.
    game.click("panel/loginacc");
    game.awaitScene(SceneId::SelectConnect);
    EXPECT_EQ(game.text("nicknamescene"), account);
}

TEST(Login, TheListsOfAccountsAndOfLanguagesReadOnTheirPaper)
{
    // The ivory of a drop-down list.
    constexpr ax::Color4B kPaper{246, 240, 223, 255};
    Game game({.server = true});
    RememberedAccounts::remember(Members::kDemoAccount, Members::kDemoPassword);
    openPanel(game);
    // Returns copies of the colours, so they can be judged after the list that showed them has
    // been closed.
    const auto shownColours = [&game] {
        game.waitFor("spinnerList/ok");
        game.advance(0.5f);
        std::vector<ax::Color4B> found;
        collectTextColours(*game.find("spinnerList"), found);
        return found;
    };
    game.click("panel/otheraccount");
    const std::vector<ax::Color4B> accounts = shownColours();
    game.click("spinnerList/cancel");
    game.advance(2);
    game.click("setting");
    game.waitFor("menuPage");
    game.advance(1);
    game.click("item1005");
    const std::vector<ax::Color4B> languages = shownColours();

    for (const auto& [list, shown] : {std::pair{"accounts", accounts}, {"languages", languages}}) {
        // The title, the two buttons and at least one row.
        EXPECT_GE(shown.size(), 4u) << list;
        // Each text is judged against the paper alone, the buttons' captions included, and a
        // failure names the colour by its channels.
        for (const ax::Color4B colour : shown)
            EXPECT_GE(contrast(colour, kPaper), 4.5)
                << list << " " << int(colour.r) << "," << int(colour.g) << "," << int(colour.b);
    }
}

TEST(Login, SideMenuTurnsTheMusicOffAndSaysSoNextTime)
{
    Game game({.server = true});
    openPanel(game);
    const auto openMenu = [&game] {
        game.click("setting");
        game.waitFor("menuPage");
        game.advance(1);
    };
    // The menu may break a text over lines.
    const auto itemText = [&game](std::string_view item) {
        std::string words;
        for (const std::string& part : game.texts(game.find(item)))
            words += part;
        std::erase(words, ' ');
        std::erase(words, '\n');
        return words;
    };
    const auto unspaced = [](std::string text) {
        std::erase(text, ' ');
        return text;
    };
    openMenu();
    // The caption tells what a click will do, not how things stand: while the music plays, it
    // offers to turn it off.
    EXPECT_EQ(itemText("item1001"), unspaced(localized("menu_musicoff")));
    game.click("item1001");
    game.waitUntilGone("menuPage");
    EXPECT_FALSE(App::musicOn);
    // The default given is true, so false can only come from a value that was really stored.
    EXPECT_FALSE(Game::profile().getBool("Music", true));

    game.advance(2);
    openMenu();
    EXPECT_EQ(itemText("item1001"), unspaced(localized("menu_musicon")));
    game.screenshot("login_side_menu");
}

TEST(Login, SideMenuOpensTheRecordTransferAndTheTermsToRead)
{
    Game game({.server = true});
    openPanel(game);
    // Both items start from the closed menu and end without a dialog, so the second round also
    // shows that the first left the scene usable.
    for (const int item : {1006, 1007}) {
        game.click("setting");
        game.waitFor("menuPage");
        game.advance(1);
        game.click("item" + std::to_string(item));
        BaseDialog* dialog = game.waitForDialog();
        if (item == 1006) {
            EXPECT_THAT(dynamic_cast<DialogTransfer*>(dialog), NotNull());
            // Closed without transferring anything; the terms in the other case are closed with
            // their only button.
            game.press(ax::EventKeyboard::KeyCode::KEY_ESCAPE);
        } else {
            // To read only: one button, and nothing asks or stores anything.
            EXPECT_THAT(dynamic_cast<DialogAgreement*>(dialog), NotNull());
            EXPECT_THAT(game.find("cancel"), IsNull());
            game.click("ok");
        }
        game.waitUntilNoDialog();
        // The menu button rests after a click.
        game.advance(2);
    }
    EXPECT_THAT(game.find("panel/loginacc"), NotNull());
}

TEST(Login, ALanguageChosenFromTheSideMenuComesBackToTheLogInScene)
{
    Game game({.server = true});
    // As after a switch of language in the online menu.
    App::menuMode = MenuMode::Online;
    openPanel(game);
    game.click("setting");
    game.waitFor("menuPage");
    game.advance(1);
    game.click("item1005");
    game.waitFor("type");
    game.advance(0.5f);
    game.click("item0");
    game.advance(0.5f);
    game.click("ok");
    // The scene of the switch has to be seen first. The log-in scene is already the current one
    // here, so waiting for it alone would succeed at once, before the language had changed.
    game.waitUntil([] { return BaseScene::currentSceneId == SceneId::SwitchLanguage; });
    game.awaitScene(SceneId::Welcome);
    EXPECT_EQ(App::language, Language::kTraditionalChinese);
    // The default of -1 keeps a missing entry from passing for 0, which is the value of the
    // language chosen.
    EXPECT_EQ(Game::profile().getInt("Language", -1), 0);
    game.waitFor("panel/loginacc");
    EXPECT_EQ(box(game, "account").getPlaceHolder(), "帳號");
    game.advance(kPanelSeconds);
    game.screenshot("login_panel_zh_hant");
}

TEST(Login, AForcedUpdateKeepsThePanelClosedAndEscapeAsksBeforeEnding)
{
    Game game({.server = true});
    // Set before the scene is created. The scene is entered by hand because openPanel waits for
    // the log-in button, which does not come while the update is forced.
    RemoteSettings::update = {.present = true, .forced = true};
    Game::profile().setBool("UserAgreement", true);
    game.enter(SceneWelcome::create());
    game.waitForDialog<DialogMessage>();
    EXPECT_EQ(game.text("text"), localized("txt_update"));
    game.click("ok");
    game.waitUntilNoDialog();
    // Closing the message does not let the player in: the panel stays away and only the way to the
    // update is offered.
    EXPECT_THAT(game.find("panel"), IsNull());
    EXPECT_THAT(game.find("update"), NotNull());

    game.press(ax::EventKeyboard::KeyCode::KEY_ESCAPE);
    game.waitForDialog<DialogMessage>();
    EXPECT_EQ(game.text("text"), localized("txt_exitappmsg"));
    game.click("cancel");
    game.waitUntilNoDialog();
    // Declining the question must leave no trace of leaving: the curtain that goes with the exit
    // has not been put up.
    EXPECT_THAT(game.find("exitcurtain"), IsNull());
}
