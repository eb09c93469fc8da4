/*
 * Tests the dialogs and panels that show web pages: the terms, message boxes, notices, the
 * featured page and the prompt to install the web program. In the fixture, game plays the player,
 * server hands out pages and records what was asked of it, and reports collects the results of
 * dialogs opened through show(). Pages load in real time, so a test first waits for a condition
 * and then looks at what the view was asked to show, at the server's records or at a pixel on the
 * screen. RemoteSettings and the browser program are shared by all tests, so the fixture's
 * destructor resets them.
 */
#include "app/LinkEntry.h"
#include "app/NoticeEntry.h"
#include "app/RemoteSettings.h"
#include "app/SceneId.h"
#include "dialogs/DialogAgreement.h"
#include "dialogs/DialogEdgeInstall.h"
#include "dialogs/DialogMessage.h"
#include "engine_ext/web/WebView.h"
#include "foundation/Configuration.h"
#include "foundation/core/Digest.h"
#include "foundation/core/Function.h"
#include "platform/desktop/BrowserProcess.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/scene/EventDispatcher.h"
#include "platform/engine/text/Label.h"
#include "scenes/KOL.h"
#include "standin/WebServer.h"
#include "support/files/LinkedResources.h"
#include "support/files/TempFolder.h"
#include "support/game/Game.h"
#include "widgets/CButton.h"

#include <filesystem>
#include <functional>

namespace {

using enum DialogResult;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

// The longest that a wait for a page may take, not a pause: each wait ends as soon as its
// condition holds.
constexpr float kPageSeconds = 30;

standin::WebReply html(std::string body, std::chrono::milliseconds delay = {})
{
    return {.body = std::move(body), .contentType = "text/html; charset=utf-8", .delay = delay};
}

// What the cache holds for a page. The file's name is the MD5 of the full address, query included,
// so the same path with another query is another entry. An empty string means that nothing was
// kept.
std::string cached(const std::string& address)
{
    return std::string(Function::getCacheFile(md5Hex(address), -1).text());
}

// The page from the game's own resources, which the terms show when no address is set or the
// server has none.
std::string shipped(const std::string& stem)
{
    return std::string(ax::FileUtils::getInstance()->getDataFromFile("language/" + stem + ".html").text());
}

struct WebDialogsTest : testing::Test
{
    ~WebDialogsTest() override
    {
        RemoteSettings::agreementUrl.clear();
        RemoteSettings::privacyUrl.clear();
        RemoteSettings::ruleUrl.clear();
        RemoteSettings::featured = {};
        BrowserProcess::setProgram({});
    }

    template <class Dialog>
    Dialog* show(Dialog* dialog)
    {
        // Set before the dialog opens, so no result is missed. The trailing auto... takes whatever
        // further arguments a dialog passes, which lets one lambda serve dialogs with different
        // callbacks.
        dialog->onResult = [this](Dialog*, DialogResult result, auto...) { reports.push_back(result); };
        return game.open(dialog);
    }

    ax::ui::WebView* page(std::string_view name) { return game.find<ax::ui::WebView>(name); }

    /// Until the page has loaded what it was given, and a little more for its picture to arrive.
    void awaitPage(ax::ui::WebView* view)
    {
        game.awaitUntil([&] { return !view->isLoading(); }, kPageSeconds);
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
        game.awaitUntil([&] { return std::chrono::steady_clock::now() >= until; });
    }

    /// A tall page that paints where it has scrolled to over the view: red and green hold the height, and blue is full
    /// at the end of the page.
    static std::string tallPage()
    {
        // The canvas is fixed and stretched over the whole view, so any pixel of it carries the
        // position. At 1000, red is 1000 >> 8 = 3 and green 1000 & 255 = 232. Two colour channels
        // reach up to 65535, far more than this page needs.
        return R"(<body style="margin:0"><div style="height:6000px"></div>
            <canvas id="mark" width="4" height="4" style="position:fixed;left:0;top:0;width:100%;height:100%"></canvas>
            <script>const mark = document.getElementById('mark').getContext('2d');
            const paint = () => { const y = Math.round(scrollY);
                const end = y >= document.documentElement.scrollHeight - innerHeight;
                mark.fillStyle = `rgb(${y >> 8}, ${y & 255}, ${end ? 255 : 0})`; mark.fillRect(0, 0, 4, 4); };
            addEventListener('scroll', paint); paint();</script></body>)";
    }
    /// Where the tall page in that view shows it is, and whether that is its end.
    std::pair<int, bool> scrolled(const ax::ui::WebView* view)
    {
        // Undoes the painting: 3 * 256 + 232 is 1000 again. Blue is either 0 or 255, so the middle
        // is enough to tell them apart.
        const ax::Color4B mark = game.pixel(Journey::centerOf(view));
        return {mark.r * 256 + mark.g, mark.b > 128};
    }
    /// Where the tall page rests once it has come to a place that the condition takes.
    std::pair<int, bool> settled(const ax::ui::WebView* view, const std::function<bool(int)>& isThere)
    {
        game.awaitUntil([&] { return isThere(scrolled(view).first); }, kPageSeconds);
        // No real position is -1, so the loop runs at least once. It ends when two readings 300 ms
        // apart agree, which means the page has stopped and is not just passing through.
        std::pair<int, bool> last{-1, false};
        while (last != scrolled(view)) {
            last = scrolled(view);
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
            game.awaitUntil([&] { return std::chrono::steady_clock::now() >= until; });
        }
        return last;
    }
    /// Whether the tall page rests at its end once it has come there.
    bool settlesAtEnd(const ax::ui::WebView* view)
    {
        game.awaitUntil([&] { return scrolled(view).second; }, kPageSeconds);
        // The end has been seen by now, so the condition takes any place and settled() only waits
        // for rest. The second reading tells whether the page stayed at its end.
        return settled(view, [](int) { return true; }).second;
    }

    Game game;
    standin::WebServer server;
    std::vector<DialogResult> reports;
};

TEST_F(WebDialogsTest, TermsTabsShowAndCacheEachPageUnderItsOwnNameAndAgreeingAsksOnce)
{
    // Each answer waits until the tab that asked for it has been seen loading, however quickly the server would
    // answer.
    constexpr auto kHeld = std::chrono::hours(1);
    server.serve("/agreement", html("<p>agreement</p>", kHeld));
    server.serve("/privacy", html("<p>privacy</p>", kHeld));
    // Waits until the server has counted that many requests for the path and only then lets the
    // held answers go. Without this order an answer could replace the loading text before the test
    // has looked at it.
    const auto answerOnceAsked = [this](const std::string& path, size_t times) {
        game.awaitUntil([&] { return server.requests(path).size() == times; }, kPageSeconds);
        server.releaseDelayed();
    };
    RemoteSettings::agreementUrl = server.url("/agreement");
    RemoteSettings::privacyUrl = server.url("/privacy?v=3");
    // Not served: the server answers 404.
    RemoteSettings::ruleUrl = server.url("/rule");
    auto* dialog = show(DialogAgreement::createDialog(game.scene(), DialogAgreement::Mode::MustAccept));
    ax::ui::WebView* content = page("content");

    EXPECT_THAT(content->getRequestedContent(), HasSubstr(localized("txt_loading")));
    // The privacy tab is chosen while the agreement is still on its way: its own page is asked for at once, and the
    // agreement is dropped, so nothing of it is kept.
    game.click("privacy");
    EXPECT_THAT(content->getRequestedContent(), HasSubstr(localized("txt_loading")));
    // The agreement's answer, if it was on its way, comes now too, after the privacy tab was chosen.
    answerOnceAsked("/privacy", 1);
    game.awaitUntil([&] { return content->getRequestedContent() == "<p>privacy</p>"; }, kPageSeconds);
    // The right page is already there; this gives a late answer for the agreement time to arrive,
    // and the check is repeated to show that it did not take the page's place.
    game.awaitReplies();
    EXPECT_EQ(content->getRequestedContent(), "<p>privacy</p>");
    // Requests are counted by path alone, so the query does not matter here.
    EXPECT_EQ(server.requests("/privacy").size(), 1u);
    // The address that was asked for carries an added l=2, joined by an ampersand where there is a
    // query already and by a question mark where there is none.
    EXPECT_EQ(cached(server.url("/privacy?v=3&l=2")), "<p>privacy</p>");
    EXPECT_EQ(cached(server.url("/agreement?l=2")), "");

    // Read and not assumed to be 1, because the dropped request may or may not have reached the
    // server.
    const size_t agreementsAsked = server.requests("/agreement").size();
    game.click("agreement");
    EXPECT_THAT(content->getRequestedContent(), HasSubstr(localized("txt_loading")));
    answerOnceAsked("/agreement", agreementsAsked + 1);
    game.awaitUntil([&] { return content->getRequestedContent() == "<p>agreement</p>"; }, kPageSeconds);
    EXPECT_EQ(cached(server.url("/agreement?l=2")), "<p>agreement</p>");
    game.click("privacy");
    // Checked without a wait: a page fetched before is shown at once, and the server sees no
    // second request for it.
    EXPECT_EQ(content->getRequestedContent(), "<p>privacy</p>");
    EXPECT_EQ(server.requests("/privacy").size(), 1u);

    game.click("agreement");
    EXPECT_EQ(content->getRequestedContent(), "<p>agreement</p>");
    std::vector<ax::Color4B> colours;
    // The chosen tab, here the agreement, has a colour of its own, and the other two share one.
    for (const char* tab : {"agreement", "privacy", "rule"})
        colours.push_back(game.find<ax::Label>(std::string(tab) + "/title")->getTextColor());
    EXPECT_THAT(colours, ElementsAre(ax::Color4B{205, 11, 59, 255}, ax::Color4B{44, 106, 205, 255},
                                     ax::Color4B{44, 106, 205, 255}));

    game.click("rule");
    // After the 404 the shipped rules take the page's place, and the server's answer is not put
    // into the cache.
    game.awaitUntil([&] { return content->getRequestedContent() == shipped("en_us_rule"); }, kPageSeconds);
    EXPECT_TRUE(cached(server.url("/rule?l=2")).empty());

    // Agreeing only brings up a question at first. Cancelling it leads back to the same terms with
    // nothing reported; the result comes once, after OK in the question too. The web view is
    // hidden while the question is up.
    game.click("ok");
    EXPECT_FALSE(content->isVisible());
    game.waitForDialog<DialogMessage>();
    game.click("cancel");
    game.waitUntilGone("messageBox");
    EXPECT_EQ(game.dialog(), dialog);
    EXPECT_TRUE(content->isVisible());
    EXPECT_THAT(reports, IsEmpty());

    game.click("ok");
    game.waitForDialog<DialogMessage>();
    game.click("ok");
    game.waitUntilNoDialog();
    EXPECT_THAT(reports, ElementsAre(Confirm));
}

TEST_F(WebDialogsTest, TheTermsPageIsDrawnInsideItsDialogAndEscapeDeclines)
{
    auto* dialog = show(DialogAgreement::createDialog(game.scene(), DialogAgreement::Mode::ReadOnly));
    ax::ui::WebView* content = page("content");
    // No address is set, so the shipped page is there at once without a wait.
    EXPECT_EQ(content->getRequestedContent(), shipped("en_us_agreement"));
    awaitPage(content);
    game.screenshot("terms-page");
    // The page's own paper, not the dialog's, lies under the middle of the view.
    EXPECT_PRED2(looksLike, game.pixel(Journey::centerOf(content)), (ax::Color4B{251, 247, 236, 255}));
    EXPECT_EQ(game.dialog(), dialog);
    // Keys typed into the page are the page's; once the player clicks beside it, Escape is the dialog's again.
    game.click(Journey::centerOf(content));
    game.press(KeyCode::KEY_ESCAPE);
    game.press(KeyCode::KEY_ENTER);
    game.advance(0.5f);
    // The click put the keyboard into the page, so neither Escape nor Enter may have closed the
    // dialog.
    EXPECT_EQ(game.dialog(), dialog);
    EXPECT_TRUE(content->isVisible());
    // 300 above the dialog's middle is beside the web view, which gives the keys back to the
    // dialog.
    game.click(Journey::centerOf(dialog) + ax::Vec2(0, 300));
    game.press(KeyCode::KEY_ESCAPE);
    game.waitUntilNoDialog();
    EXPECT_THAT(reports, ElementsAre(Cancel));

    // The texts and the pictures of a language are loaded by separate calls, and both have to come
    // before the dialog is created.
    App::loadLanguage(Language::kTraditionalChinese);
    App::loadLocaleAtlas();
    show(DialogAgreement::createDialog(game.scene(), DialogAgreement::Mode::ReadOnly));
    game.click("rule");
    content = page("content");
    EXPECT_EQ(content->getRequestedContent(), shipped("zh_hant_rule"));
    awaitPage(content);
    game.screenshot("rules-page");
}

TEST_F(WebDialogsTest, TheTermsScrollByTheArrowsPagesHomeAndEndWhereverTheFocusIs)
{
    server.serve("/agreement", html(tallPage()));
    RemoteSettings::agreementUrl = server.url("/agreement");
    auto* dialog = show(DialogAgreement::createDialog(game.scene(), DialogAgreement::Mode::MustAccept));
    ax::ui::WebView* content = page("content");
    // The loading text is a page of its own, so waiting for the load alone could end on that. The
    // wait for the right content therefore comes first.
    game.awaitUntil([&] { return content->getRequestedContent() == tallPage(); }, kPageSeconds);
    awaitPage(content);
    EXPECT_EQ(settled(content, [](int y) { return y == 0; }), std::pair(0, false));

    game.hold(KeyCode::KEY_DOWN_ARROW, 0.1f);
    // The length of an arrow's step is measured and not fixed, as it is the browser's affair. The
    // later expectations are built from it and from the page's step, paged - line.
    const int line = settled(content, [](int y) { return y > 0; }).first;
    // Each wait is for the place that the key should reach, as a page may rest on its way there on a busy machine.
    game.press(KeyCode::KEY_PAGE_DOWN);
    const int paged = settled(content, [&](int y) { return y > line + 200; }).first;
    game.press(KeyCode::KEY_END);
    EXPECT_TRUE(settlesAtEnd(content));
    const int end = scrolled(content).first;
    game.press(KeyCode::KEY_PAGE_UP);
    // Page Up must go back exactly as far as Page Down went forward. If the arrow led to 40 and
    // Page Down to 540, a page is 500, and from an end at 5400 this has to rest at 4900.
    const int pagedUp = settled(content, [&](int y) { return y <= end - (paged - line); }).first;
    EXPECT_EQ(end - pagedUp, paged - line);
    game.hold(KeyCode::KEY_UP_ARROW, 0.1f);
    EXPECT_EQ(settled(content, [&](int y) { return y <= pagedUp - line; }).first, pagedUp - line);
    game.press(KeyCode::KEY_HOME);
    EXPECT_EQ(settled(content, [](int y) { return y == 0; }).first, 0);

    // Left and Right move the focus over the buttons and tabs; the page goes on scrolling under it.
    game.press(KeyCode::KEY_RIGHT_ARROW);
    // Down from the top covers the same distance as before, so the button that now has the focus
    // did not take the key for itself.
    game.hold(KeyCode::KEY_DOWN_ARROW, 0.1f);
    EXPECT_EQ(settled(content, [](int y) { return y > 0; }).first, line);
    game.press(KeyCode::KEY_END);
    EXPECT_TRUE(settlesAtEnd(content));
    EXPECT_EQ(game.dialog(), dialog);
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(WebDialogsTest, ANoticesPageScrollsByTheKeysToo)
{
    server.serve("/notice", html(tallPage()));
    game.scene()->showNotice(NoticeType::WebPage, "Notice", server.url("/notice"));
    game.waitFor("page");
    ax::ui::WebView* view = page("page");
    awaitPage(view);
    // No click into the page comes first: the keys have to reach it from the notice's box.
    game.press(KeyCode::KEY_PAGE_DOWN);
    EXPECT_GT(settled(view, [](int y) { return y > 200; }).first, 200);
    game.press(KeyCode::KEY_END);
    EXPECT_TRUE(settlesAtEnd(view));
}

TEST_F(WebDialogsTest, AnInstallationOfPacksShowsTheTermsFromItsLanguagePack)
{
    // The packs that the build made, with the font, and no loose language folder.
    const std::string looseRoot = ax::FileUtils::getInstance()->getDefaultResourceRootPath();
    // Holds only links to the packs and the fonts, and it is removed at the end of the test.
    const TempFolder installation;
    for (const auto& pack : std::filesystem::directory_iterator(ZELOMAR_PACK_DIR))
        std::filesystem::create_symlink(pack.path(), installation.path(pack.path().filename().string()));
    std::filesystem::create_symlink(looseRoot + "fonts", installation.path("fonts"));

    constexpr const char* kTabs[] = {"agreement", "privacy", "rule"};
    const std::pair<uint8_t, std::string_view> languages[] = {{Language::kEnglish, "en_us"},
                                                              {Language::kSimplifiedChinese, "zh_hans"}};
    for (const auto& [language, code] : languages) {
        // Read while the loose folder is still the root. After the switch shipped() would read
        // from the packs as well, and the test would compare them with themselves.
        std::vector<std::string> expected;
        for (const char* tab : kTabs)
            expected.push_back(md5Hex(shipped(fmt::format("{}_{}", code, tab))));
        // The game's texts also come from the loose folder, so they are loaded before the root
        // changes.
        App::loadLanguage(language);
        ax::FileUtils::getInstance()->setDefaultResourceRootPath(installation.path());
        // With no language folder to be found, the pages below can come only from a pack.
        ASSERT_FALSE(ax::FileUtils::getInstance()->isDirectoryExist("language"));

        show(DialogAgreement::createDialog(game.scene(), DialogAgreement::Mode::ReadOnly));
        std::vector<std::string> shown;
        for (const char* tab : kTabs) {
            game.click(tab);
            const std::string& page = this->page("content")->getRequestedContent();
            EXPECT_THAT(page, HasSubstr("<h1>")) << code << " " << tab;
            // Hashes are kept in place of whole pages, so a mismatch prints three short strings.
            shown.push_back(md5Hex(page));
        }
        EXPECT_EQ(shown, expected) << code;
        game.press(KeyCode::KEY_ESCAPE);
        game.waitUntilNoDialog();
        // Put back within the loop, as the next language needs the loose files for its expected
        // pages.
        ax::FileUtils::getInstance()->setDefaultResourceRootPath(looseRoot);
    }
}

// Uses no fixture, because the resource root has to be changed before the game is constructed.
TEST(WebRuntimePage, IsTheOneThatTheSettingsName)
{
    constexpr std::string_view kPage = "https://runtime.example/install";
    auto& files = *ax::FileUtils::getInstance();
    const std::string shipped = files.getDefaultResourceRootPath();
    const TempFolder resources;
    // Links the shipped resources into a folder of their own with one setting replaced, the
    // address of the runtime's page.
    linkResources(shipped, resources.path(), {{"WEB_RUNTIME_URL", std::string(kPage)}});
    files.setDefaultResourceRootPath(resources.path());
    {
        // The inner block ends the game before the root is set back and before the temporary
        // folder goes away.
        Game game;
        // No program can be started from this path, so the view offers the installation instead of
        // loading its page.
        BrowserProcess::setProgram("/nonexistent/zelomar-web");
        auto* view = game.add(ax::ui::WebView::create());
        view->setAnchorPoint(ax::Vec2::ANCHOR_BOTTOM_LEFT);
        view->setPosition(320, 180);
        view->setContentSize({640, 360});
        view->loadURL("https://example.org/");
        game.awaitUntil([&] { return view->getChildByName("webRuntimeInstall") != nullptr; }, kPageSeconds);
        EXPECT_THAT(view->getChildByName<ax::Label>("webRuntimeText")->getString(),
                    EndsWith("\n" + std::string(kPage)));
        game.click(view->getChildByName("webRuntimeInstall"));
        view->removeFromParent();

        game.open(DialogEdgeInstall::createDialog(game.scene()));
        EXPECT_EQ(game.text("link"), kPage);
        game.click("link");
        // The same address twice: once from the button in the web view and once from the link in
        // the dialog.
        EXPECT_THAT(game.desktop().openedUrls, ElementsAre(kPage, kPage));
        // There is no fixture here whose destructor would do this.
        BrowserProcess::setProgram({});
    }
    files.setDefaultResourceRootPath(shipped);
}

TEST_F(WebDialogsTest, ThePromptConfirmsOnlyOnceThePackageIsThere)
{
    BrowserProcess::setProgram("/nonexistent/zelomar-web");
    show(DialogEdgeInstall::createDialog(game.scene()));
    game.screenshot("web-package-prompt");
    EXPECT_THAT(game.text("text"), HasSubstr("libwebkit2gtk-4.1-0"));
    game.click("ok");
    game.click("link");
    // One address after two clicks: while the program is missing, OK opens nothing and does not
    // close the prompt, and the link opens the page. Neither reports a result.
    EXPECT_THAT(game.desktop().openedUrls, ElementsAre(std::string(ax::ui::WebView::kDefaultRuntimePage)));
    EXPECT_NE(game.dialog<DialogEdgeInstall>(), nullptr);
    EXPECT_THAT(reports, IsEmpty());

    // Takes the place of the player installing the package: the program is found again, and the
    // same open prompt now accepts Enter.
    BrowserProcess::setProgram({});
    game.press(KeyCode::KEY_ENTER);
    game.waitUntilNoDialog();
    EXPECT_THAT(reports, ElementsAre(Confirm));

    show(DialogEdgeInstall::createDialog(game.scene()));
    game.press(KeyCode::KEY_ESCAPE);
    game.waitUntilNoDialog();
    // The reports add up over both prompts, so the Confirm is that of the first.
    EXPECT_THAT(reports, ElementsAre(Confirm, Cancel));
}

TEST_F(WebDialogsTest, WithoutTheWebProgramTheTermsShowWhatToInstallAndCanStillBeAgreedTo)
{
    BrowserProcess::setProgram("/nonexistent/zelomar-web");
    show(DialogAgreement::createDialog(game.scene(), DialogAgreement::Mode::MustAccept));
    ax::ui::WebView* content = page("content");
    // The placeholder is a child of the web view and appears only after a while, so its first
    // child is not there to be read at once.
    game.waitUntil([&] { return content->getChildrenCount() > 0; });
    const auto* placeholder = dynamic_cast<ax::Label*>(content->getChildren().front().get());
    ASSERT_NE(placeholder, nullptr);
    EXPECT_THAT(placeholder->getString(), HasSubstr("libwebkit2gtk-4.1-0"));
    // Must be false with no program to load anything, or whoever waits for the page would wait in
    // vain.
    EXPECT_FALSE(content->isLoading());
    game.screenshot("terms-without-web");

    // The tabs and the keys go on working with nothing to show pages in.
    game.click("rule");
    // The view keeps what it was asked to show even though it cannot draw it.
    EXPECT_EQ(content->getRequestedContent(), shipped("en_us_rule"));
    game.press(KeyCode::KEY_ENTER);
    game.waitForDialog<DialogMessage>();
    game.click("ok");
    game.waitUntilNoDialog();
    EXPECT_THAT(reports, ElementsAre(Confirm));
}

TEST_F(WebDialogsTest, AMessagePageLeavesTheGamesOwnLinksToTheGameAndGoesFirstWhenItCloses)
{
    auto* box = show(DialogMessage::createDialog(game.scene(), DialogMessage::kOk));
    box->setTitle("News");
    // The link fills a block 400 pixels high, so a click in the middle of the view hits it. Its
    // address starts with "url:", which tells the game to open the rest, without the prefix, on
    // the desktop.
    box->setHtml(R"(<body style="margin:0"><a href="url:https://example.test/news"
                   style="display:block;height:400px">read</a></body>)");
    ax::ui::WebView* view = page("page");
    awaitPage(view);
    game.click(Journey::centerOf(view));
    game.awaitUntil([&] { return !game.desktop().openedUrls.empty(); }, kPageSeconds);
    EXPECT_THAT(game.desktop().openedUrls, ElementsAre("https://example.test/news"));
    // The page itself did not move on to the link's address.
    EXPECT_THAT(view->getRequestedContent(), HasSubstr("read"));

    game.click("ok");
    // Checked right after the click: the web view has to go at once and not only when the box has
    // finished closing.
    EXPECT_FALSE(view->isVisible());
    game.waitUntilNoDialog();
}

TEST_F(WebDialogsTest, NoticesShowPagesAndAFeaturedPageHoldsTheQueueUntilItCloses)
{
    server.serve("/notice", html("<p>notice</p>"));
    // All four are handed over at once; they have to appear one after the other in this order.
    game.scene()->showNotice(NoticeType::Html, "One", "<p>one</p>");
    game.scene()->showNotice(NoticeType::WebPage, "Two", server.url("/notice"));
    game.scene()->showNotice(NoticeType::FeaturedPage, "Three", server.url("/notice"));
    game.scene()->showNotice(NoticeType::Text, "Four", "four");

    // The title tells the notices apart, as each uses the same kind of box. The 0.35 s let the box
    // finish opening before the test clicks in it.
    const auto awaitNotice = [&](std::string_view title) {
        game.waitUntil([&] { return game.dialog<DialogMessage>() && game.text("title") == title; });
        game.advance(0.35f);
    };
    awaitNotice("One");
    EXPECT_EQ(page("page")->getRequestedContent(), "<p>one</p>");
    game.click("ok");
    awaitNotice("Two");
    // A web page's notice passes on the address, while an Html notice passes the markup itself.
    EXPECT_EQ(page("page")->getRequestedContent(), server.url("/notice"));
    game.click("ok");

    game.waitFor("KOL");
    EXPECT_EQ(page("webview")->getRequestedContent(), server.url("/notice"));
    // The featured page is a panel and not a dialog, so the queue could take the place for free.
    // After two seconds the fourth notice must still be waiting.
    game.advance(2);
    EXPECT_EQ(game.dialog(), nullptr);
    // False means that an open panel used up the key; with no panel open the call returns true.
    EXPECT_FALSE(KOL::closeByKey(game.scene()));
    game.waitUntilGone("KOL");
    awaitNotice("Four");
    EXPECT_EQ(game.text("text"), "four");
}

TEST_F(WebDialogsTest, AReplysNoticeWaitsForAPageOverTheSceneAndItsOkDelayRunsOnceItShows)
{
    server.serve("/page", html("<p>page</p>"));
    // A notice's page, or one that a link opens.
    const std::function<void()> openings[] = {
        [&] { game.scene()->showNotice(NoticeType::FeaturedPage, "Page", server.url("/page")); },
        [&] { KOL::showPage(game.scene(), server.url("/page"), "Page"); },
    };
    for (const auto& open : openings) {
        open();
        game.waitFor("KOL");
        BaseScene::postNotice({.title = "Reply", .text = "Saved", .okDelaySeconds = 5});
        // Longer than the OK button's delay of 5 seconds. If the delay ran while the notice waits,
        // the button would already be enabled when the box appears.
        game.advance(6);
        EXPECT_EQ(game.dialog(), nullptr);
        EXPECT_FALSE(KOL::closeByKey(game.scene()));
        game.waitUntilGone("KOL");
        game.waitForDialog<DialogMessage>();
        EXPECT_EQ(game.text("title"), "Reply");
        EXPECT_FALSE(game.find<CButton>("ok")->isEnabled());
        // Counted from when the box showed; after that OK can be clicked.
        game.advance(5);
        game.click("ok");
        game.waitUntilNoDialog();
    }

    // A notice's page that its scene ends under opens again in the next.
    openings[0]();
    game.waitFor("KOL");
    BaseScene::switchScene(game.scene(), BaseScene::create(SceneId::Lobby));
    // The old scene has a KOL panel too, so the new scene must be there before the panel is waited
    // for.
    game.awaitScene(SceneId::Lobby);
    game.waitFor("KOL");
    EXPECT_EQ(page("webview")->getRequestedContent(), server.url("/page"));
}

TEST_F(WebDialogsTest, TheFeaturedPageCountsItsDelayDownBeforeEscapeClosesIt)
{
    server.serve("/featured", html("<body style='background:#0F5A45'></body>"));
    RemoteSettings::featured = {.closeDelay = 5, .contentUrl = server.url("/featured"), .text = "Player of the week"};
    // Static, and perhaps set by an earlier test; it has to be false for the delay to apply.
    KOL::shownOnce = false;
    int closed = 0;
    auto* escape = ax::EventListenerKeyboard::create();
    // The test passes Escape on to the panel itself, through a listener of its own.
    escape->onKeyPressed = [&](KeyCode key, ax::Event*) {
        if (key == KeyCode::KEY_ESCAPE)
            KOL::closeByKey(game.scene());
    };
    game.director().getEventDispatcher()->addEventListenerWithFixedPriority(escape, 1);

    KOL::showKOL(game.scene(), [&] { ++closed; });
    // A second call while the panel is open must change nothing. Its callback adds 100, so a
    // closed count of 1 at the end proves that it was neither run nor put in place of the first.
    KOL::showKOL(game.scene(), [&] { closed += 100; });
    std::vector<std::string> counted{game.text("KOL/countdown")};
    for (int second = 1; second < 5; ++second) {
        game.advance(1);
        if (second == 2)
            game.screenshot("featured-page-countdown");
        counted.push_back(game.text("KOL/countdown"));
        // Pressed in each of the four seconds, always before the delay is over, so none of these
        // may close the panel.
        game.press(KeyCode::KEY_ESCAPE);
    }
    EXPECT_THAT(counted, ElementsAre("5s", "4s", "3s", "2s", "1s"));
    EXPECT_NE(game.find("KOL/host"), nullptr);
    awaitPage(page("webview"));
    game.screenshot("featured-page");
    // With the loop's four seconds this passes the delay of 5: the countdown goes, but the panel
    // stays until the player closes it.
    game.advance(1.1f);
    EXPECT_EQ(game.find("KOL/countdown"), nullptr);
    EXPECT_EQ(closed, 0);

    game.press(KeyCode::KEY_ESCAPE);
    game.waitUntilGone("KOL");
    EXPECT_EQ(closed, 1);
    // With the panel gone the key is not used up, so the caller may act on it.
    EXPECT_TRUE(KOL::closeByKey(game.scene()));

    // Only the first showing of a run holds the player.
    KOL::showKOL(game.scene(), [&] { ++closed; });
    EXPECT_TRUE(game.find<CButton>("KOL/Close")->isEnabled());
    game.press(KeyCode::KEY_ESCAPE);
    game.waitUntilGone("KOL");
    EXPECT_EQ(closed, 2);
}

TEST_F(WebDialogsTest, TheFeaturedPageReportsWhereItGoesOnceItsFirstPageHasLoaded)
{
    // Has to be set before the panel opens, so that the reports of where the page goes reach this
    // server.
    Configuration::set(Configuration::kReportUrl, server.url("/report"));
    server.serve("/report", standin::WebReply{.body = "ok"});
    server.serve("/featured", html(R"(<body style="margin:0"><a href="/next" style="display:block;height:200px">next</a>
                                      <a href="https://example.test/shop" target="_blank">shop</a></body>)"));
    server.serve("/next", html("<p>next</p>"));
    RemoteSettings::featured = {.contentUrl = server.url("/featured"), .text = "Featured"};
    KOL::showKOL(game.scene());
    ax::ui::WebView* view = page("webview");
    awaitPage(view);
    const ax::Rect area = view->getBoundingBox();
    // The view's box is in the coordinates of its parent, while clicks are in those of the world.
    const ax::Vec2 inFrame = view->getParent()->convertToWorldSpace(area.origin);
    // Y runs upwards, so 20 less than the height is 20 below the top edge, within the first link's
    // 200 pixels.
    game.click(inFrame + ax::Vec2(40, area.size.height - 20));
    game.awaitUntil([&] { return !server.requests("/next").empty(); }, kPageSeconds);
    // Exactly one report although two pages have loaded: the panel's first page is not reported,
    // only the way on from it.
    game.awaitUntil([&] { return server.requests("/report").size() == 1; }, kPageSeconds);
    EXPECT_EQ(server.requests("/report").front().fields.at("url"), server.url("/next"));

    // The next page has to finish first, or its end could be taken for that of the page loaded
    // after it.
    game.awaitUntil([&] { return !view->isLoading(); }, kPageSeconds);
    view->loadURL(server.url("/featured"));
    awaitPage(view);
    // 210 below the top is just under the first link, so this hits the second one.
    game.click(inFrame + ax::Vec2(20, area.size.height - 210));
    // The three reports are the next page, the return to the featured page and the shop.
    game.awaitUntil([&] { return server.requests("/report").size() == 3; }, kPageSeconds);
    EXPECT_EQ(server.requests("/report").back().fields.at("url"), "https://example.test/shop");
    // A link meant for a new window opens on the desktop, while the first link stayed in the view.
    EXPECT_THAT(game.desktop().openedUrls, ElementsAre("https://example.test/shop"));
}

TEST_F(WebDialogsTest, ALinkButtonOpensItsPageInAMessageBoxOrOverTheScene)
{
    const ax::Data logo = App::getFileData("other", "logo.png");
    const std::string picture = server.serveFile("/logo.png", std::string(logo.text()));
    for (const LinkEntry::Kind kind : {LinkEntry::Kind::MessageBox, LinkEntry::Kind::FeaturedPage}) {
        App::links.push_back({static_cast<uint8_t>(SceneId::SelectConnect),
                              kind,
                              picture,
                              server.url("/event"),
                              "Spring event",
                              {300, 200},
                              {220, 92}});
        // The button is made from App::links, so the entry is added before this call. It names the
        // same scene that is entered here.
        App::createLinkButton(game.enter(BaseScene::create(SceneId::SelectConnect)));
        // The list is shared by the whole program, so it is emptied before the next round and
        // before other tests.
        App::links.clear();
        game.awaitUntil([&] { return !server.requests("/logo.png").empty(); });
        game.click({400, 240});
        if (kind == LinkEntry::Kind::MessageBox) {
            auto* dialog = game.waitForDialog<DialogMessage>();
            ASSERT_THAT(dialog, testing::NotNull());
            EXPECT_EQ(page("page")->getRequestedContent(), server.url("/event"));
            EXPECT_EQ(game.text("title"), "Spring event");
            game.click("ok");
            game.waitUntilNoDialog();
            continue;
        }
        game.waitFor("KOL");
        EXPECT_EQ(page("webview")->getRequestedContent(), server.url("/event"));
        EXPECT_EQ(game.text("KOL/caption"), "Spring event");
        // Its back button has no name, and it closes the panel at once.
        EXPECT_FALSE(KOL::closeByKey(game.scene()));
        game.waitUntilGone("KOL");
    }
    // Both kinds showed the page within the game, so the desktop was not asked to open anything.
    EXPECT_THAT(game.desktop().openedUrls, IsEmpty());
}

} // namespace
