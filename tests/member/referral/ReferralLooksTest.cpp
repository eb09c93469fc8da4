// The invitation, the claim and the bonus button in each language, for the eye: every text must fit its place, and a
// frame or a text that is missing fails the journey.

#include "engine_ext/web/WebView.h"
#include "foundation/Language.h"
#include "foundation/ProfileSqlite.h"
#include "member/DialogReferrer.h"
#include "member/DialogReferrerClaim.h"
#include "platform/engine/text/Label.h"
#include "scenes/SceneWelcome.h"
#include "support/game/Game.h"
#include "support/journey/Boxes.h"

#include <fmt/format.h>

#include <chrono>

using namespace testing;

namespace {

class ReferralLooks : public TestWithParam<uint8_t>
{
protected:
    Game game{{.language = GetParam(), .server = true}};
};

} // namespace

TEST_P(ReferralLooks, TheInvitationTheClaimAndTheSideMenu)
{
    game.open(DialogReferrer::createDialog(game.scene()));
    game.awaitReplies();
    const auto* homepage = game.find<ax::ui::WebView>("homepage");
    game.awaitUntil([homepage] { return !homepage->isLoading(); }, 20);
    // And a little more for the page's picture to arrive.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    game.awaitUntil([&until] { return std::chrono::steady_clock::now() >= until; });
    game.advance(1.6f);
    game.screenshot(fmt::format("referrer-{}", GetParam()));
    game.click("back");
    game.waitUntilNoDialog();

    const ax::Node* claim = game.open(DialogReferrerClaim::createDialog(game.scene(), 12, 100));
    game.click("plus");
    game.screenshot(fmt::format("referrer-claim-{}", GetParam()));
    // The count line stands between the rocking ingot on its disc and the slider, and the disc under the title band,
    // which ends 532 above the dialog's foot.
    const auto* remain = game.find<ax::Label>("remain");
    ASSERT_THAT(remain, NotNull());
    const auto* info = dynamic_cast<const ax::Label*>(remain->getParent());
    ASSERT_THAT(info, NotNull());
    ASSERT_THAT(game.find("bonusground"), NotNull());
    const ax::Rect count = textBox(*info).unionWithRect(textBox(*remain));
    const ax::Rect disc = worldBox(*game.find("bonusground"));
    EXPECT_EQ(sharedArea(count, disc), 0);
    EXPECT_EQ(sharedArea(count, worldBox(*game.find("slider"))), 0);
    EXPECT_LE(disc.getMaxY(), worldBox(*claim).getMinY() + 532);
    for (int turn = 0; turn < 4; ++turn) {
        EXPECT_EQ(sharedArea(count, worldBox(*game.find("bonus"))), 0) << turn;
        game.advance(0.75f);
    }
    game.click("cancel");
    game.waitUntilNoDialog();

    App::referrer = true;
    Game::profile().setBool("UserAgreement", true);
    game.enter(SceneWelcome::create());
    game.advance(2);
    game.click("setting");
    game.waitFor("menuPage");
    game.advance(1);
    EXPECT_THAT(game.find("item1008"), NotNull());
    game.screenshot(fmt::format("referrer-side-menu-{}", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Languages, ReferralLooks,
                         Values(Language::kTraditionalChinese, Language::kSimplifiedChinese, Language::kEnglish));
