// The log-in scene, its ways in and the online menu up to the server page, in each language, for the eye: every text
// must fit its place, and a frame or a text that is missing fails the journey.

#include "app/RemoteSettings.h"
#include "dialogs/DialogInput.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "foundation/ProfileSqlite.h"
#include "scenes/RememberedAccounts.h"
#include "scenes/SceneSelectConnect.h"
#include "scenes/SceneWelcome.h"
#include "support/game/Game.h"

#include <fmt/format.h>

using namespace testing;
using standin::Members;

namespace {

ax::Rect worldBox(const ax::Node& node)
{
    const ax::Vec2 low = node.convertToWorldSpace(ax::Vec2::ZERO);
    const ax::Vec2 high = node.convertToWorldSpace({node.getContentSize().width, node.getContentSize().height});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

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
    // The note stands between the store buttons and the version line.
    for (const char* other : {"version", "moregg", "moreap"}) {
        const ax::Size common = worldBox(*game.find("codenote")).intersection(worldBox(*game.find(other))).size;
        EXPECT_EQ(common.width * common.height, 0) << other;
    }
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
