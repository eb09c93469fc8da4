/*
 * Drives real browser processes inside a running game, against a local web server, and checks what
 * a player or the game's code would notice: pixels on the screen, callbacks, requests that reached
 * the server and processes left in the system. The fixture's addView puts a view on the stage and
 * gathers its finished and failed addresses in two lists that all views of a test share. Because
 * the browser works in its own time, a test first waits for a sign of progress, such as a colour,
 * a callback or a request, and then checks the rest. Where something must not happen, it lets real
 * time pass with settle before it looks.
 */
#include "engine_ext/web/WebView.h"

#include "platform/desktop/BrowserProcess.h"
#include "platform/engine/render/LayerColor.h"
#include "platform/engine/scene/EventDispatcher.h"
#include "platform/engine/text/Label.h"
#include "platform/engine/window/GLView.h"
#include "standin/WebServer.h"
#include "support/desktop/ScopedEnvironment.h"
#include "support/journey/Journey.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <tuple>

namespace {

using namespace ax;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Color4B kInk{30, 27, 26, 255};
// The page background #C8372D in decimal, as kJade is #0F5A45. Neither resembles the backdrop's
// kInk, so one pixel tells the page, its marked part and the empty stage apart.
constexpr Color4B kVermilion{200, 55, 45, 255};
constexpr Color4B kJade{15, 90, 69, 255};
// In units of the design with y upwards: it spans x 300 to 800 and y 200 to 500. A page counts y
// downwards from the top, so page row 25 lies at getMaxY() - 25 = 475.
constexpr Rect kArea{300, 200, 500, 300};
constexpr float kPageSeconds = 30;

// Doubled braces are fmt's way to write a single one. The given style follows the default rule, so
// a body rule in it wins: "body{background:#0F5A45}" makes the whole page jade.
std::string page(std::string_view body, std::string_view style = "")
{
    return fmt::format("<html><head><style>body{{margin:0;background:#C8372D}} {}</style></head><body>{}</body></html>",
                       style, body);
}

// A delay keeps a load pending long enough for a test to replace it or to kill its browser
// meanwhile.
standin::WebReply html(std::string body, std::chrono::milliseconds delay = {})
{
    return {.body = std::move(body), .contentType = "text/html; charset=utf-8", .delay = delay};
}

/// Alive and not merely waiting to be reaped.
bool isAlive(int process)
{
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string line;
    // A process that has been reaped has no stat file, so reading the line fails.
    if (!std::getline(stat, line))
        return false;
    // The second field is the program's name in brackets, which may itself hold spaces and
    // brackets, so the last bracket is the one that ends it. In "42 (a) b) S 7" the state S stands
    // two characters after it. Z marks a zombie, which has ended and counts as gone.
    const size_t end = line.rfind(')');
    return end != std::string::npos && end + 2 < line.size() && line[end + 2] != 'Z';
}

// Finds direct children only, by reading the parent's id of each process in /proc. It is a
// snapshot: take it while the parent lives, as orphans are given another parent.
std::vector<int> childrenOf(int parent)
{
    std::vector<int> children;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        // A process may end between the listing and this read. The line then stays empty, no
        // bracket is found and the entry is skipped.
        std::getline(stat, line);
        const size_t end = line.rfind(')');
        if (end == std::string::npos)
            continue;
        // After the name come the state and the parent's id: "S 7 ..." reads as S and 7.
        std::istringstream fields(line.substr(end + 2));
        char state = 0;
        int parentId = 0;
        fields >> state >> parentId;
        if (parentId == parent)
            children.push_back(std::stoi(name));
    }
    return children;
}

class WebViewTest : public testing::Test
{
protected:
    WebViewTest()
    {
        // Fills the stage behind the views, so that a pixel no view covers reads as kInk.
        auto* backdrop = LayerColor::create(kInk);
        game.add(backdrop);
    }

    // The anchor at the bottom left makes the position the area's corner. The returned pointer
    // lasts as long as the stage holds the view, so it must not be used after removeFromParent().
    // A test that sets its own finish or failure callback replaces the one that fills the list.
    ui::WebView* addView(const Rect& area = kArea)
    {
        auto* view = ui::WebView::create();
        view->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        view->setPosition(area.origin);
        view->setContentSize(area.size);
        view->setOnDidFinishLoading([this](ui::WebView*, std::string_view url) { finished.emplace_back(url); });
        view->setOnDidFailLoading([this](ui::WebView*, std::string_view url) { failed.emplace_back(url); });
        return game.add(view);
    }

    void awaitColour(Vec2 point, Color4B colour)
    {
        game.awaitUntil([&] { return looksLike(game.pixel(point), colour); }, kPageSeconds);
    }

    /// Lets the browser take its time over what it would do next, if anything.
    void settle(float realSeconds = 1)
    {
        // Measured on the steady clock and not in game time, since the browser does not follow the
        // game's clock. The limit is five seconds longer than the pause, so the condition comes
        // true before the wait can run out.
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<float>(realSeconds);
        game.awaitUntil([&] { return std::chrono::steady_clock::now() >= until; }, realSeconds + 5);
    }

    Journey game;
    standin::WebServer server;
    std::vector<std::string> finished;
    std::vector<std::string> failed;
};

TEST_F(WebViewTest, ShowsThePageExactlyOverTheWidgetAndFollowsAResizeWithBars)
{
    // A band of 100 page pixels: one CSS pixel is one pixel of the window, whatever the design's scale.
    server.serve("/", html(page(R"(<div style="position:fixed;left:0;top:0;width:100px;height:100%;background:#0F5A45">
                                   </div>)")));
    addView()->loadURL(server.url("/"));
    // Another view at the same time follows the window as well.
    constexpr Rect kOther{20, 20, 250, 150};
    addView(kOther)->loadURL(server.url("/"));

    const float middle = kArea.getMidY();
    awaitColour({kArea.getMinX() + 85, middle}, kJade);
    awaitColour({kOther.getMinX() + 85, kOther.getMidY()}, kJade);
    EXPECT_PRED2(looksLike, game.pixel({kArea.getMinX() + 2, kArea.getMinY() + 2}), kJade);
    EXPECT_PRED2(looksLike, game.pixel({kArea.getMaxX() - 2, kArea.getMaxY() - 2}), kVermilion);
    // Three units outside each edge the backdrop must show, while two units inside two opposite
    // corners it was the page: together they pin the page to the widget's edges.
    for (const Vec2 outside : {Vec2(kArea.getMinX() - 3, middle), Vec2(kArea.getMaxX() + 3, middle),
                               Vec2(kArea.getMidX(), kArea.getMinY() - 3), Vec2(kArea.getMidX(), kArea.getMaxY() + 3)})
        EXPECT_PRED2(looksLike, game.pixel(outside), kInk) << testing::PrintToString(outside);

    // 1.25 window pixels to a unit of the design, with bars at the sides: the band is 80 units wide.
    GLView& window = *game.director().getGLView();
    window.setFrameSize({1920, 900});
    // The window system applies the new size in its own time, and it becomes known through the
    // window's events, so they are polled until the size has arrived.
    game.awaitUntil([&] {
        window.pollEvents();
        return window.getFrameSize() == Size(1920, 900);
    });
    // The page is drawn anew in its new size.
    awaitColour({kArea.getMaxX() - 2, middle}, kVermilion);
    // 100 page pixels / 1.25 = 80 units, so 85 now lies beside the band and 75 still on it. This
    // point was jade before the resize: its change shows that the page was laid out again and not
    // merely stretched, and the checks after it need no wait.
    awaitColour({kArea.getMinX() + 85, middle}, kVermilion);
    EXPECT_PRED2(looksLike, game.pixel({kArea.getMinX() + 75, middle}), kJade);
    EXPECT_PRED2(looksLike, game.pixel({kArea.getMaxX() + 3, middle}), kInk);
    EXPECT_PRED2(looksLike, game.pixel({kArea.getMinX() - 3, middle}), kInk);
    awaitColour({kOther.getMinX() + 85, kOther.getMidY()}, kVermilion);
    EXPECT_PRED2(looksLike, game.pixel({kOther.getMinX() + 75, kOther.getMidY()}), kJade);
}

TEST_F(WebViewTest, TakesClicksTypingAndTheWheelWhileKeysStayFromTheSceneBehind)
{
    // Enter in the only field submits the form, which puts the typed text into the address as q.
    // The test reads the text back from there.
    server.serve("/", html(page(R"html(<form action="/typed">
        <input name="q" autocomplete="off" style="position:fixed;left:0;top:0;width:100%;height:50px"></form>)html")));
    // The page is taller than the view, so the wheel can scroll it. Its first scroll event goes to
    // /scrolled, and the request for that address tells the test that the wheel arrived.
    server.serve("/typed", html(page("<div style='height:5000px'></div>", "") +
                                "<script>addEventListener('scroll', () => location = '/scrolled', {once: true})"
                                "</script>"));
    std::vector<std::string> starts;
    std::vector<int> keys;
    std::vector<std::pair<int, int>> clicks;
    ui::WebView* view = addView();
    view->setOnShouldStartLoading([&](ui::WebView*, std::string_view url) {
        starts.emplace_back(url);
        return true;
    });
    view->setOnKeyDown([&](ui::WebView*, int code) { keys.push_back(code); });
    view->setOnClick([&](ui::WebView*, int x, int y) { clicks.emplace_back(x, y); });
    std::vector<EventKeyboard::KeyCode> sceneKeys;
    auto* behind = EventListenerKeyboard::create();
    behind->onKeyPressed = [&](EventKeyboard::KeyCode key, Event*) { sceneKeys.push_back(key); };
    // Bound to the scene, which lies behind the view, this listener hears a key only if the view
    // lets it pass.
    game.director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(behind, game.scene());
    view->loadURL(server.url("/"));
    game.awaitUntil([&] { return !finished.empty(); }, kPageSeconds);

    const Vec2 field(kArea.getMinX() + 100, kArea.getMaxY() - 25);
    game.click(field);
    // The page puts the caret into the field in its own time, as a player would see before typing: it has done so
    // when it reports the click, as a field takes the focus at the press and the click comes after the release.
    game.awaitUntil([&] { return !clicks.empty(); }, kPageSeconds);
    game.type("mah jong");
    // Backspace takes the last g of "mah jong" and the next text types it again with an
    // exclamation mark. The result "mah jong!" is form-encoded as mah+jong%21.
    game.press(EventKeyboard::KeyCode::KEY_BACKSPACE);
    game.type("g!");
    game.press(EventKeyboard::KeyCode::KEY_ENTER);
    game.awaitUntil([&] { return finished.size() == 2; }, kPageSeconds);
    EXPECT_THAT(starts, Contains(server.url("/typed?q=mah+jong%21")));
    // The click was 100 units from the left and 25 below the top, and at this window size a unit
    // is one page pixel.
    EXPECT_THAT(clicks, ElementsAre(std::pair(100, 25)));
    // The codes name keys and not characters: the small m arrives as 77, the code of the capital
    // letter.
    EXPECT_THAT(keys, Contains(77));
    EXPECT_THAT(keys, Contains(8));
    EXPECT_THAT(keys, Contains(13));
    EXPECT_THAT(sceneKeys, IsEmpty());

    // A player turns the wheel once the next page shows, where the field is no more.
    awaitColour(field, kVermilion);
    game.wheel(kArea.origin + kArea.size.toVec2() / 2, 3);
    game.awaitUntil([&] { return !server.requests("/scrolled").empty(); }, kPageSeconds);

    // A click outside gives the keyboard back.
    game.click(Vec2(100, 100));
    game.press(EventKeyboard::KeyCode::KEY_ESCAPE);
    EXPECT_THAT(sceneKeys, ElementsAre(EventKeyboard::KeyCode::KEY_ESCAPE));
}

TEST_F(WebViewTest, AVetoedLinkDoesNotLoadAndOnlyARealFailureReportsDidFail)
{
    server.serve("/", html(page(R"(<a href="/other" style="display:block;height:100%">other</a>)")));
    server.serve("/other", html(page("")));
    server.serve("/slow", html(page(""), std::chrono::seconds(5)));
    server.serve("/quick", html(page("", "body{background:#0F5A45}")));
    std::vector<std::string> refused;
    ui::WebView* view = addView();
    view->setOnShouldStartLoading([&](ui::WebView*, std::string_view url) {
        // Only the link's target is refused. The view's own loads pass through this callback too
        // and have to be let through.
        if (!url.ends_with("/other"))
            return true;
        refused.emplace_back(url);
        return false;
    });
    view->loadURL(server.url("/"));
    game.awaitUntil([&] { return !finished.empty(); }, kPageSeconds);

    game.click(kArea.origin + kArea.size.toVec2() / 2);
    game.awaitUntil([&] { return !refused.empty(); }, kPageSeconds);
    // The refusal is known by now, but a request or a failure caused by it could still follow, so
    // time has to pass before their absence means anything.
    settle();
    EXPECT_THAT(server.requests("/other"), IsEmpty());
    EXPECT_THAT(finished, ElementsAre(server.url("/")));
    EXPECT_THAT(failed, IsEmpty());

    // Replaced before its answer came: neither finished nor failed.
    view->loadURL(server.url("/slow"));
    // Once the server has the request, the load is truly under way and the next one replaces it,
    // instead of both being settled before anything was sent.
    game.awaitUntil([&] { return !server.requests("/slow").empty(); }, kPageSeconds);
    view->loadURL(server.url("/quick"));
    awaitColour(kArea.origin + kArea.size.toVec2() / 2, kJade);
    // Lets the late answer go out after its page was replaced. If it still counted, /slow would
    // turn up in one of the two lists.
    server.releaseDelayed();
    settle();
    EXPECT_THAT(finished, ElementsAre(server.url("/"), server.url("/quick")));
    EXPECT_THAT(failed, IsEmpty());
    EXPECT_FALSE(view->isLoading());

    // With the server gone the connection itself fails, which is a real failure. ElementsAre after
    // the pause also rules out that it is reported twice.
    server.stop();
    view->loadURL(server.url("/gone"));
    game.awaitUntil([&] { return !failed.empty(); }, kPageSeconds);
    settle();
    EXPECT_THAT(failed, ElementsAre(server.url("/gone")));
    EXPECT_EQ(finished.size(), 2u);
}

// A press that is cancelled must leave the page with neither a click nor a button that still seems
// held, or the next click would go wrong. Both ways of losing a press run through the same steps,
// and the page's own list of events is compared each time.
TEST_F(WebViewTest, APressThatTheGameTakesAwayCompletesNoClickInThePageAndTheNextClickActs)
{
    // The page writes down what its pointer does, and sends it off with a click on the band below the link.
    server.serve("/", html(page(R"html(<a id="link" href="/followed" style="display:block;height:200px">link</a>
        <div id="band" style="height:100px"></div>
        <script>
        const heard = [];
        for (const kind of ["mousedown", "mouseup", "click", "pointerup", "auxclick", "contextmenu"])
            addEventListener(kind, e => {
                heard.push(kind + ":" + e.target.id);
                if (kind === "click" && e.target.id === "band")
                    fetch("/heard?events=" + heard.splice(0).join(" "));
            }, true);
        </script>)html")));
    // The listeners capture on the window, so they note an event before any element handles it.
    // splice(0) empties the list as it is sent, which lets the second round start from nothing.
    ui::WebView* view = addView();
    std::vector<std::string> followed;
    view->setOnShouldStartLoading([&](ui::WebView*, std::string_view url) {
        if (!url.ends_with("/followed"))
            return true;
        followed.emplace_back(url);
        return false;
    });
    std::vector<std::pair<int, int>> clicks;
    view->setOnClick([&](ui::WebView*, int x, int y) { clicks.emplace_back(x, y); });
    view->loadURL(server.url("/"));
    game.awaitUntil([&] { return !finished.empty(); }, kPageSeconds);

    const Vec2 link(kArea.getMidX(), kArea.getMaxY() - 100);
    const Vec2 band(kArea.getMidX(), kArea.getMaxY() - 250);
    // Stands for whatever opens over the page. The second way cancels the touches that are not its
    // own.
    auto* cover = game.add(Node::create());
    // The window loses the focus, or something opens over the page, while the press is held on the link.
    const std::function<void()> ways[] = {
        [&] {
            game.loseFocus();
            game.regainFocus();
        },
        [&] { game.director().getEventDispatcher()->cancelTouchOutside(*cover); },
    };
    for (size_t way = 0; way < std::size(ways); ++way) {
        game.touchDown(link);
        ways[way]();
        game.touchUp();
        game.click(band);
        // Each click on the band sends one request, so the count is 1 after the first way and 2
        // after the second.
        game.awaitUntil([&] { return server.requests("/heard").size() == way + 1; }, kPageSeconds);
        // The link gets its mousedown and nothing more: no mouseup, click or context menu. The
        // touchUp() after the loss adds nothing either, and the click on the band is complete.
        EXPECT_EQ(server.requests("/heard").back().fields.at("events"),
                  "mousedown:link mousedown:band pointerup:band mouseup:band click:band")
            << way;
    }
    game.click(link);
    game.awaitUntil([&] { return !followed.empty(); }, kPageSeconds);
    EXPECT_THAT(followed, ElementsAre(server.url("/followed")));
    // Two clicks on the band and the last one on the link make three. The two presses that were
    // taken away are not reported.
    EXPECT_EQ(clicks.size(), std::size(ways) + 1);
}

// Three links ask for a new window and each reaches the callback, whose true lets the desktop open
// the address. Only web addresses get that far, whatever the callback says.
TEST_F(WebViewTest, NewWindowsGoToTheUsersBrowserOnlyAsWebAddresses)
{
    server.serve("/", html(page(R"(<a target="_blank" href="https://example.test/one">one</a>
                                   <a target="_blank" href="mailto:someone@example.test">two</a>
                                   <a target="_blank" href="https://example.test/refused">three</a>)",
                                "a{display:block;height:50px}")));
    ui::WebView* view = addView();
    std::vector<std::string> asked;
    view->setOnOpenExternally([&](ui::WebView*, std::string_view url) {
        asked.emplace_back(url);
        return !url.ends_with("refused");
    });
    std::vector<std::string> starts;
    view->setOnShouldStartLoading([&](ui::WebView*, std::string_view url) {
        starts.emplace_back(url);
        // Keeps the view from really leaving for example.test once links open inside it.
        return !url.starts_with("https:");
    });
    view->loadURL(server.url("/"));
    game.awaitUntil([&] { return !finished.empty(); }, kPageSeconds);

    // The links are blocks of 50 pixels, so their middles lie 25, 75 and 125 below the top.
    for (const float row : {25, 75, 125})
        game.click(Vec2(kArea.getMinX() + 10, kArea.getMaxY() - row));
    game.awaitUntil([&] { return asked.size() == 3; }, kPageSeconds);
    // The first is opened. The second was allowed by the callback but is a mailto address, and the
    // third was refused by the callback.
    EXPECT_THAT(game.desktop().openedUrls, ElementsAre("https://example.test/one"));

    // In the view itself, where the veto holds.
    view->setOpenLinksExternally(false);
    game.click(Vec2(kArea.getMinX() + 10, kArea.getMaxY() - 25));
    // The same link now arrives as a navigation of the view, where the veto stops it. The desktop
    // still has its one address from before.
    game.awaitUntil([&] { return starts.back() == "https://example.test/one"; }, kPageSeconds);
    EXPECT_EQ(game.desktop().openedUrls.size(), 1u);
}

// The page's text goes through external.invoke to the game's side and returns as a message event.
// Only then does the page set its location to the script scheme, so the callback firing proves the
// whole round trip.
TEST_F(WebViewTest, APagesTextsComeBackToItAndItsSchemeReachesTheScriptCallback)
{
    // The page waits to hear its own text back before it goes on, to the script scheme and then to a page.
    server.serve("/", html(page(R"(<script>
        external.addEventListener("message", e => {
            if (e.data === "ready?")
                location = "zelomar:close?result=1";
        });
        external.invoke("ready?");
        </script>)")));
    server.serve("/other", html(page("")));
    ui::WebView* view = addView();
    view->setJavascriptInterfaceScheme("zelomar");
    std::vector<std::string> scripts;
    std::vector<std::string> starts;
    view->setOnJSCallback([&](ui::WebView* from, std::string_view url) {
        scripts.emplace_back(url);
        // Loading from inside the callback is allowed, and the request for /other shows that it
        // took effect.
        from->loadURL(server.url("/other"));
    });
    view->setOnShouldStartLoading([&](ui::WebView*, std::string_view url) {
        starts.emplace_back(url);
        return true;
    });
    EXPECT_TRUE(view->getOnJSCallback());
    EXPECT_FALSE(view->getOnDidFinishLoading() == nullptr);
    view->loadURL(server.url("/"));
    game.awaitUntil([&] { return !server.requests("/other").empty(); }, kPageSeconds);
    EXPECT_THAT(scripts, ElementsAre("zelomar:close?result=1"));
    // The address of the script scheme is missing here: it went to the script callback instead of
    // the should-start one.
    EXPECT_THAT(starts, ElementsAre(server.url("/"), server.url("/other")));

    // Unset, the scheme is empty: the same address is the should-start callback's.
    ui::WebView* plain = addView({20, 20, 250, 150});
    std::vector<std::string> plainStarts;
    plain->setOnJSCallback([&](ui::WebView*, std::string_view url) { scripts.emplace_back(url); });
    plain->setOnShouldStartLoading([&](ui::WebView*, std::string_view url) {
        plainStarts.emplace_back(url);
        // The page's own address is let through and the zelomar one refused, as here it is an
        // ordinary navigation that the view would otherwise try to follow.
        return url.starts_with("http");
    });
    plain->loadURL(server.url("/"));
    game.awaitUntil([&] { return plainStarts.size() == 2; }, kPageSeconds);
    EXPECT_THAT(plainStarts, ElementsAre(server.url("/"), "zelomar:close?result=1"));
    EXPECT_EQ(scripts.size(), 1u);
}

TEST_F(WebViewTest, KeepsWhatIsAskedBeforeTheBrowserIsReady)
{
    server.serve("/", html(page("")));
    ui::WebView* view = addView();
    view->setOpacityWebView(0.5f);
    // Reads 0 as long as there is no browser to apply the value to. It is kept meanwhile and shows
    // after the page has loaded.
    EXPECT_EQ(view->getOpacityWebView(), 0);
    // The address wins over a later text.
    view->loadURL(server.url("/"));
    view->loadHTMLString("<body style='background:#0F5A45'>");
    game.awaitUntil([&] { return !finished.empty(); }, kPageSeconds);
    EXPECT_EQ(server.requests("/").size(), 1u);
    // The opacity is held in whole steps of 255: 0.5 * 255 = 127.5 becomes 127, so it reads back
    // as about 0.498 and not as 0.5.
    EXPECT_FLOAT_EQ(view->getOpacityWebView(), 127.f / 255);

    // The part after the comma is decoded like a form: + becomes a space, %22 a quote and %23 the
    // # of the colour. Without a comma, as further below, the text is kept as it is.
    view->loadHTMLString("data:text/html,%3Cbody+style%3D%22background%3A%230F5A45%22%3E");
    EXPECT_EQ(view->getRequestedContent(), R"(<body style="background:#0F5A45">)");
    awaitColour(kArea.origin + kArea.size.toVec2() / 2, kJade);
    view->loadHTMLString("data:text/html");
    EXPECT_EQ(view->getRequestedContent(), "data:text/html");
}

TEST_F(WebViewTest, DrawsItsChildrenOverThePageAndNothingWhileHidden)
{
    ui::WebView* view = addView();
    auto* shade = LayerColor::create(kJade);
    shade->setContentSize({100, 100});
    view->addChild(shade);
    view->loadHTMLString(page(""));
    // The shade covers 100 by 100 units from the view's lower left corner, so (200, 200) shows the
    // bare page and (50, 50) the child. Waiting for the page first makes sure that there is
    // something to be drawn over.
    awaitColour(kArea.origin + Vec2(200, 200), kVermilion);
    EXPECT_PRED2(looksLike, game.pixel(kArea.origin + Vec2(50, 50)), kJade);

    view->setVisible(false);
    EXPECT_PRED2(looksLike, game.pixel(kArea.origin + Vec2(200, 200)), kInk);
}

TEST_F(WebViewTest, TwoViewsClosedAtOnceLeaveNoProcessBehind)
{
    server.serve("/", html(page("")));
    ui::WebView* first = addView({100, 100, 300, 200});
    ui::WebView* second = addView({500, 100, 300, 200});
    first->loadURL(server.url("/"));
    second->loadURL(server.url("/"));
    // One step starts the browsers but leaves them no time to show a page, so this closes them in
    // the middle of their start.
    game.step();
    const std::vector<int> justStarted = {first->getBrowserProcessId(), second->getBrowserProcessId()};
    ASSERT_GT(justStarted[0], 0);
    ASSERT_GT(justStarted[1], 0);
    first->removeFromParent();
    second->removeFromParent();
    // The processes have to be gone after this single step, with no further wait. first and second
    // are dangling from here until they are assigned again.
    game.step();
    for (const int process : justStarted)
        EXPECT_FALSE(isAlive(process));

    // Once their pages show, the browsers have processes of their own, which go with them.
    first = addView({100, 100, 300, 200});
    second = addView({500, 100, 300, 200});
    first->loadURL(server.url("/"));
    second->loadURL(server.url("/"));
    game.awaitUntil([&] { return finished.size() == 2; }, kPageSeconds);
    std::vector<int> processes = {first->getBrowserProcessId(), second->getBrowserProcessId()};
    // The children are collected before the views go, because they could not be found by their
    // parent's id once the browser has ended.
    for (const int browser : {processes[0], processes[1]}) {
        const std::vector<int> children = childrenOf(browser);
        EXPECT_THAT(children, testing::Not(IsEmpty()));
        processes.insert(processes.end(), children.begin(), children.end());
    }
    first->removeFromParent();
    second->removeFromParent();
    game.awaitUntil([&] { return std::ranges::none_of(processes, isAlive); }, kPageSeconds);
}

TEST_F(WebViewTest, ACrashedBrowserFailsItsLoadAndTheNextPageStartsAnother)
{
    server.serve("/slow", html(page(""), std::chrono::seconds(30)));
    ui::WebView* view = addView();
    view->loadURL(server.url("/slow"));
    game.awaitUntil([&] { return !server.requests("/slow").empty(); }, kPageSeconds);
    const int crashed = view->getBrowserProcessId();
    // SIGKILL cannot be caught, so the browser ends without a word and the view has to notice by
    // itself.
    kill(crashed, SIGKILL);
    game.awaitUntil([&] { return !failed.empty(); }, kPageSeconds);
    EXPECT_THAT(failed, ElementsAre(server.url("/slow")));
    server.releaseDelayed();

    view->loadHTMLString(page("", "body{background:#0F5A45}"));
    awaitColour(kArea.origin + kArea.size.toVec2() / 2, kJade);
    // The id was noted before the kill, as the view answers with that of the new process now.
    EXPECT_NE(view->getBrowserProcessId(), crashed);
}

TEST_F(WebViewTest, ItsOwnCallbacksMayLoadAgainReplaceThemselvesAndLetTheViewGo)
{
    server.serve("/slow", html(page(""), std::chrono::seconds(30)));
    ui::WebView* view = addView();
    std::vector<std::string> heard;
    // A player's retry: the failure's callback asks for the next page, longer than the address it was told.
    view->setOnDidFailLoading([&](ui::WebView* failing, std::string_view url) {
        // Loads before it reads url. The 500 spaces make the new text longer than the address, so
        // url would come out changed if it pointed into something that this load overwrites.
        failing->loadHTMLString(page(std::string(500, ' ')));
        heard.emplace_back(url);
    });
    // When that page is there, its callback takes the view off the stage, which lets go of its last reference, and
    // reads what it captured afterwards.
    int browser = 0;
    // Clearing the callback from within would destroy its captures if the view did not keep the
    // running one alive. said has 64 characters, which is more than a string usually stores in
    // itself, so a read after release would touch freed memory.
    view->setOnDidFinishLoading([&heard, &browser, view, said = std::string(64, 'f')](ui::WebView*, std::string_view) {
        browser = view->getBrowserProcessId();
        view->setOnDidFinishLoading(nullptr);
        view->removeFromParent();
        heard.push_back(said);
    });
    view->setOnClick([&](ui::WebView*, int, int) { heard.emplace_back("a click after the view had gone"); });
    view->loadURL(server.url("/slow"));
    game.awaitUntil([&] { return !server.requests("/slow").empty(); }, kPageSeconds);
    kill(view->getBrowserProcessId(), SIGKILL);
    game.awaitUntil([&] { return heard.size() == 2; }, kPageSeconds);
    server.releaseDelayed();

    ASSERT_GT(browser, 0);
    // Nothing but the stage held the view, so its browser has to end as well. The click and the
    // pause that follow would bring out a callback that is still attached.
    game.awaitUntil([&] { return !isAlive(browser); }, kPageSeconds);
    game.click(kArea.origin + kArea.size.toVec2() / 2);
    settle();
    EXPECT_THAT(heard, ElementsAre(server.url("/slow"), std::string(64, 'f')));
}

TEST_F(WebViewTest, WithoutItsProgramAViewNamesThePackageToInstallWithItsAddressAndAButton)
{
    EXPECT_TRUE(ui::WebView::checkWebView2Runtime());
    // The words follow the user's locale exactly: Chinese of any other country than these two reads English.
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"/nonexistent/zelomar-web", "zh_TW.UTF-8", "請安裝套件", "立即前往安裝"},
        {"/bin/false", "zh_CN.UTF-8", "请安装软件包", "立即前往安装"},
        {"/nonexistent/zelomar-web", "en_US.UTF-8", "Please install the package", "Go to install now"},
        {"/nonexistent/zelomar-web", "zh_HK.UTF-8", "Please install the package", "Go to install now"}};
    // A program that does not exist and one that exits with a failure, as /bin/false does, lead to
    // the same placeholder.
    for (const auto& [program, locale, words, caption] : cases) {
        SCOPED_TRACE(locale);
        const ScopedEnvironment language("LC_ALL", locale);
        // Set for the whole process and not for one view, hence the reset after the loop. The
        // locale is put back at the end of each turn by its scope.
        BrowserProcess::setProgram(program);
        EXPECT_FALSE(ui::WebView::checkWebView2Runtime()) << program;
        ui::WebView* view = addView();
        view->loadURL(server.url("/"));
        game.awaitUntil([&] { return view->getChildrenCount() > 0; }, kPageSeconds);
        const auto* text = view->getChildByName<Label>("webRuntimeText");
        const auto* install = view->getChildByName("webRuntimeInstall");
        ASSERT_NE(text, nullptr);
        ASSERT_NE(install, nullptr);
        EXPECT_THAT(text->getString(), AllOf(HasSubstr("libwebkit2gtk-4.1-0"), HasSubstr(words),
                                             testing::EndsWith("\n" + std::string(ui::WebView::kDefaultRuntimePage))));
        EXPECT_EQ(install->getChildByName<Label>("caption")->getString(), caption);
        // The words stand from a third of the way down, above the button at two thirds.
        EXPECT_NEAR(install->getBoundingBox().getMaxY(), kArea.size.height / 3, 1);
        EXPECT_GE(text->getBoundingBox().getMinY(), install->getBoundingBox().getMaxY());
        EXPECT_PRED2(looksLike, game.pixel(kArea.origin + Vec2(5, 5)), Color4B::WHITE);
        // A missing program is shown to the player and not reported as a failed load.
        EXPECT_THAT(failed, IsEmpty());
        game.screenshot(std::string("web-placeholder-") + std::string(locale, 5));

        game.click(install);
        EXPECT_EQ(game.desktop().openedUrls.back(), ui::WebView::kDefaultRuntimePage);
        view->removeFromParent();
    }
    // The desktop's list runs on through the turns, so one click in each of the four leaves four
    // addresses.
    EXPECT_EQ(game.desktop().openedUrls.size(), std::size(cases));
    BrowserProcess::setProgram({});
}

} // namespace
