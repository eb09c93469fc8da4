// The online menu and the services it opens, in each language, for the eye: every text must fit its place, and a frame
// or a text that is missing fails the journey.

#include "dialogs/DialogExchange.h"
#include "dialogs/DialogNews.h"
#include "engine_ext/web/WebView.h"
#include "foundation/Language.h"
#include "scenes/SceneSelectConnect.h"
#include "support/game/Game.h"

#include <fmt/format.h>

#include <chrono>

using namespace testing;

namespace {

class ServicesLooks : public TestWithParam<uint8_t>
{
protected:
    void shoot(const char* name) { game.screenshot(fmt::format("{}-{}", name, GetParam())); }

    Game game{{.language = GetParam(), .server = true}};
};

} // namespace

TEST_P(ServicesLooks, TheOnlineMenuItsOfferTheExchangeAndTheNews)
{
    game.standIn().members.update(standin::Members::kDemoId, [](standin::Member& demo) {
        demo.purchaseOfferState = 0;
        demo.registerPrompt = true;
    });
    game.logIn();
    game.enter(SceneSelectConnect::create());
    game.advance(2);
    shoot("online-menu");

    game.click("purchaseoffericon");
    game.advance(0.6f);
    ASSERT_THAT(game.find("PurchaseOffer"), NotNull());
    shoot("purchase-offer");
    game.click("x");
    game.advance(0.6f);

    game.open(DialogExchange::createDialog(game.scene()));
    game.awaitReplies();
    shoot("exchange");
    game.click("cancel");
    game.waitUntilNoDialog();

    game.open(DialogNews::createDialog(game.scene()));
    game.awaitReplies();
    const auto* page = game.find<ax::ui::WebView>("content");
    ASSERT_THAT(page, NotNull());
    game.awaitUntil([page] { return !page->isLoading(); }, 20);
    // And a little more for the page to be drawn.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    game.awaitUntil([&until] { return std::chrono::steady_clock::now() >= until; });
    shoot("news");
}

INSTANTIATE_TEST_SUITE_P(Languages, ServicesLooks,
                         Values(Language::kTraditionalChinese, Language::kSimplifiedChinese, Language::kEnglish));
