// The online menu and the services that both menus open, in each language, for the eye: every text must fit its
// place, and a frame or a text that is missing fails the journey.

#include "dialogs/DialogExchange.h"
#include "dialogs/DialogLeaderBoard.h"
#include "dialogs/DialogMessage.h"
#include "dialogs/DialogNews.h"
#include "dialogs/DialogPayment.h"
#include "dialogs/DialogPlayerInfo.h"
#include "dialogs/DialogRating.h"
#include "engine_ext/web/WebView.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "scenes/SceneSelectConnect.h"
#include "support/game/Game.h"

#include <fmt/format.h>

#include <chrono>

using namespace testing;

namespace {

// One journey runs once per language: the parameter sets the game's language and also ends the
// name of each screenshot, so the pictures of one language do not overwrite those of another.
class ServicesLooks : public TestWithParam<uint8_t>
{
protected:
    void shoot(const char* name) { game.screenshot(fmt::format("{}-{}", name, GetParam())); }

    void awaitPage(const ax::ui::WebView* page)
    {
        game.awaitUntil([page] { return !page->isLoading(); }, 20);
        // And a little more for the page to be drawn.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
        // The half second is taken from the steady clock and not from advance(), which moves only
        // the game's time.
        game.awaitUntil([&until] { return std::chrono::steady_clock::now() >= until; });
    }

    // GetParam() may be used here because the test framework sets the parameter before it
    // constructs the fixture.
    Game game{{.language = GetParam(), .server = true}};
};

} // namespace

TEST_P(ServicesLooks, TheOnlineMenuItsOfferTheExchangeAndTheNews)
{
    // Done before logging in, so that the log-in and the menu after it already meet the changed
    // member.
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
    // The dialog asks the server for its contents; without this wait the picture could show it
    // unfilled.
    game.awaitReplies();
    shoot("exchange");
    game.click("cancel");
    game.waitUntilNoDialog();

    game.open(DialogNews::createDialog(game.scene()));
    game.awaitReplies();
    const auto* page = game.find<ax::ui::WebView>("content");
    ASSERT_THAT(page, NotNull());
    awaitPage(page);
    shoot("news");
}

TEST_P(ServicesLooks, TheBoardsAPlayersCardThePaymentPageAndTheRatingPrompt)
{
    // Who the offline menu would have read from the profile.
    MemberState::account = "Lin Mei";
    MemberState::roleId = 3;
    game.open(DialogLeaderBoard::createDialog(game.scene(), PlayerPool::Offline));
    game.awaitReplies();
    game.advance(1);
    shoot("leaderboard");
    game.click("leaderboard/row0");
    game.awaitReplies();
    game.waitForDialog<DialogPlayerInfo>();
    game.advance(0.6f);
    shoot("player-card");
    game.click("ok");
    game.advance(0.6f);
    game.click("back");
    game.waitUntilNoDialog();

    auto* page =
        static_cast<ax::ui::WebView*>(game.open(DialogPayment::createDialog(game.scene()))->getChildByName("mycard"));
    awaitPage(page);
    shoot("payment");
    // Loading the buying address takes the place of the player's way through the payment page. The
    // success message is then the game's own dialog, and its OK leaves no dialog open, the payment
    // dialog included.
    page->loadURL(game.server().server().url("/payment/buy") + "?u=1001&coins=100");
    game.awaitUntil([this] { return game.dialog<DialogMessage>() != nullptr; }, 30);
    game.advance(0.6f);
    shoot("payment-success");
    game.click("ok");
    game.waitUntilNoDialog();

    game.open(DialogRating::createDialog(game.scene()));
    // Long enough for the light behind the prompt, which comes only after about a second.
    game.advance(2.5f);
    shoot("rating");
    game.press(KeyCode::KEY_ESCAPE);
    game.waitUntilNoDialog();
    // Asked once at the end, so it covers all the dialogs of this journey.
    EXPECT_THAT(game.takeMisses(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, ServicesLooks,
                         Values(Language::kTraditionalChinese, Language::kSimplifiedChinese, Language::kEnglish));
