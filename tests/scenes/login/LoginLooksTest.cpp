// The log-in scene, its ways in and the online menu up to the server page, in each language, for the eye: every text
// must fit its place, and a frame or a text that is missing fails the journey.

#include "app/RemoteSettings.h"
#include "dialogs/DialogInput.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "foundation/ProfileSqlite.h"
#include "platform/engine/base/FileUtils.h"
#include "scenes/RememberedAccounts.h"
#include "scenes/SceneSelectConnect.h"
#include "scenes/SceneWelcome.h"
#include "support/game/Game.h"
#include "support/journey/Boxes.h"

#include <fmt/format.h>

using namespace testing;
using standin::Members;

namespace {

class LoginLooks : public TestWithParam<uint8_t>
{
protected:
    void shoot(std::string_view name) { game.screenshot(fmt::format("{}-{}", name, GetParam())); }

    Game game{{.language = GetParam(), .server = true}};
};

} // namespace

TEST_P(LoginLooks, ThePanelItsWaysInTheNamePromptAndTheServerPage)
{
    RememberedAccounts::remember(Members::kDemoAccount, Members::kDemoPassword);
    RememberedAccounts::remember("月下品茶的人", "secret");
    Game::profile().setBool("UserAgreement", true);
    // With the offer of an update and the link to more of our games, which carry words too.
    RemoteSettings::update = {.present = true};
    RemoteSettings::showMore = true;
    game.enter(SceneWelcome::create());
    game.waitFor("panel/loginacc");
    game.advance(1);
    shoot("login-panel");

    game.click("panel/otheraccount");
    game.waitFor("spinnerList/ok");
    game.advance(0.5f);
    shoot("login-accounts");
    game.click("spinnerList/cancel");
    game.advance(2);

    game.click("signin/loginlc");
    game.waitForDialog<DialogInput>();
    shoot("login-code");
    // No language names the stores' pages yet, so no button leads to them; the note keeps clear of the version line.
    EXPECT_THAT(game.find("moregg"), IsNull());
    EXPECT_THAT(game.find("moreap"), IsNull());
    EXPECT_EQ(sharedArea(worldBox(*game.find("codenote")), worldBox(*game.find("version"))), 0);
    game.click("cancel");
    game.waitUntilNoDialog();
    game.advance(2);

    game.click("signin/logingg");
    game.waitFor("oauth");
    game.advance(0.5f);
    shoot("login-browser");
    game.click("oauthcancel");

    // A member whose name the server made up is asked for one.
    game.logIn();
    MemberState::account = "%guest7";
    game.enter(SceneSelectConnect::create());
    game.waitForDialog<DialogInput>();
    shoot("online-name");
    game.click("cancel");
    game.waitUntilNoDialog();
    game.advance(2);

    game.click("setting");
    game.waitFor("menuPage");
    game.advance(1);
    shoot("online-side-menu");
    game.click("menuPage/back");
    game.waitUntilGone("menuPage");

    game.click("server");
    game.advance(1);
    game.awaitReplies();
    game.advance(0.5f);
    shoot("server-page");
    EXPECT_THAT(game.takeMisses(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, LoginLooks,
                         Values(Language::kTraditionalChinese, Language::kSimplifiedChinese, Language::kEnglish));

TEST(LoginCode, OffersTheStoresWhosePagesTheLanguageNames)
{
    Game game({.server = true});
    // The shipped texts with one store's address, found before the shipped ones.
    const TempFolder texts;
    auto* files = ax::FileUtils::getInstance();
    std::string english = files->getStringFromFile("language/en_us.json");
    const std::string_view unnamed = R"("url_googleplay": "")";
    const size_t at = english.find(unnamed);
    ASSERT_NE(at, std::string::npos);
    english.replace(at, unnamed.size(), R"("url_googleplay": "https://store.example/zelomar")");
    texts.write("language/en_us.json", english);
    files->setSearchPaths({texts.path()});
    const std::unique_ptr<ax::FileUtils, void (*)(ax::FileUtils*)> searchBack(
        files, [](ax::FileUtils* restored) { restored->setSearchPaths({}); });
    Language::release();
    Language::getInstance(Language::kEnglish);

    Game::profile().setBool("UserAgreement", true);
    game.enter(SceneWelcome::create());
    game.waitFor("panel/loginacc");
    game.advance(1);
    game.click("signin/loginlc");
    game.waitForDialog<DialogInput>();
    game.screenshot("login-code-store");
    EXPECT_THAT(game.find("moreap"), IsNull());
    for (const char* other : {"version", "moregg"})
        EXPECT_EQ(sharedArea(worldBox(*game.find("codenote")), worldBox(*game.find(other))), 0) << other;
    game.click("moregg");
    EXPECT_THAT(game.desktop().openedUrls, ElementsAre("https://store.example/zelomar"));
}
