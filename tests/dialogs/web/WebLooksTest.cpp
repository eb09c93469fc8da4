// The web dialogs in each language, for the eye: the pages, their tabs and buttons, and the prompt must all read well.

#include "app/RemoteSettings.h"
#include "dialogs/DialogAgreement.h"
#include "dialogs/DialogEdgeInstall.h"
#include "engine_ext/web/WebView.h"
#include "foundation/Language.h"
#include "platform/desktop/BrowserProcess.h"
#include "scenes/KOL.h"
#include "standin/WebServer.h"
#include "support/game/Game.h"

#include <fmt/format.h>

using namespace testing;

namespace {

constexpr float kPageSeconds = 30;

// What the service would put up for its player of the week, in the look of the game's own pages.
constexpr std::string_view kFeaturedPage = R"(<!DOCTYPE html><html><head><meta charset="utf-8"><style>
  body { margin: 0; padding: 30px 40px; background: #FBF7EC; color: #1E1B1A;
         font: 22px/1.6 "Noto Sans CJK TC", "Noto Sans", sans-serif; }
  h1 { margin: 0 0 12px; color: #C8372D; font-size: 34px; }
  .card { padding: 16px 22px; background: #F6F0DF; border: 2px solid #E2B04A; border-radius: 14px; }
  </style></head><body><h1>月下品茶的人</h1>
  <div class="card">128 · 16 · 7</div></body></html>)";

class WebLooks : public TestWithParam<uint8_t>
{
protected:
    ~WebLooks() override
    {
        RemoteSettings::featured = {};
        RemoteSettings::privacyUrl.clear();
        BrowserProcess::setProgram({});
    }

    /// Until the page has loaded what it was given, and a little more for its picture to arrive.
    void awaitPage(ax::ui::WebView* view)
    {
        game.awaitUntil([&] { return !view->isLoading(); }, kPageSeconds);
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
        game.awaitUntil([&] { return std::chrono::steady_clock::now() >= until; });
    }

    void shoot(std::string_view name)
    {
        game.advance(1);
        game.screenshot(fmt::format("web-{}-{}", name, GetParam()));
    }

    Game game{{.language = GetParam()}};
    standin::WebServer server;
};

} // namespace

TEST_P(WebLooks, TermsRulesPromptAndFeaturedPage)
{
    game.open(DialogAgreement::createDialog(game.scene(), DialogAgreement::Mode::MustAccept));
    auto* content = game.find<ax::ui::WebView>("content");
    awaitPage(content);
    shoot("terms");
    // A page on its way says so, until the server fails and the game's own copy takes its place.
    server.serve("/privacy", standin::WebReply::silence());
    RemoteSettings::privacyUrl = server.url("/privacy");
    game.click("privacy");
    awaitPage(content);
    shoot("privacy-loading");
    server.releaseDelayed();
    game.awaitUntil([&] { return content->getRequestedContent().find("<h1>") != std::string::npos; }, kPageSeconds);
    awaitPage(content);
    shoot("privacy");
    game.click("rule");
    awaitPage(content);
    shoot("rules");
    // The same page at its table of patterns, which the player would scroll down to.
    content->loadHTMLString(content->getRequestedContent() +
                            "<script>scrollTo(0, document.querySelector('table').offsetTop - 60)</script>");
    awaitPage(content);
    shoot("rules-table");
    game.click("cancel");
    game.waitUntilNoDialog();

    BrowserProcess::setProgram("/nonexistent/zelomar-web");
    game.open(DialogEdgeInstall::createDialog(game.scene()));
    shoot("package-prompt");
    game.press(KeyCode::KEY_ESCAPE);
    game.waitUntilNoDialog();
    BrowserProcess::setProgram({});

    server.serve("/featured", {.body = std::string(kFeaturedPage), .contentType = "text/html; charset=utf-8"});
    RemoteSettings::featured = {.contentUrl = server.url("/featured"), .text = "月下品茶的人"};
    KOL::showKOL(game.scene());
    awaitPage(game.find<ax::ui::WebView>("webview"));
    shoot("featured");
    EXPECT_THAT(game.takeMisses(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, WebLooks,
                         Values(Language::kTraditionalChinese, Language::kSimplifiedChinese, Language::kEnglish));
