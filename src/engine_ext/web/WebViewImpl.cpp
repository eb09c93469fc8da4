/*
 * Runs the browser process for a `WebView`, trading packets with it and drawing the frames it
 * sends. `update` starts the process, sends size changes, then handles the packets that have come
 * in and looks whether the process has ended. `state_` decides what may be sent: requests made
 * before Ready are kept and go out in `becomeReady`, while pointer, scroll, key and text input is
 * dropped. If the browser can't start, a text and an install button take the page's place; if it
 * ends later, the next request leads to a new process.
 */
#include "engine_ext/web/WebViewImpl.h"

#include "engine_ext/web/PageMessage.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/SystemLanguage.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/render/DrawNode.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/text/Label.h"
#include "platform/engine/window/Application.h"
#include "platform/engine/window/GLView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace ax::ui {
namespace {

constexpr float kPlaceholderFontSize = 22;
constexpr Color4B kPlaceholderText{30, 27, 26, 255};
constexpr float kPlaceholderMargin = 20;
constexpr Size kInstallButtonSize{300, 40};
constexpr float kInstallFontSize = 20;
constexpr float kInstallCorner = 6;
constexpr unsigned kInstallCornerPoints = 24;
constexpr float kInstallEdgeWidth = 2;
constexpr Color4B kInstallFace{200, 55, 45, 255};
constexpr Color4B kInstallPressed{150, 38, 30, 255};
constexpr Color4B kInstallEdge{226, 176, 74, 255};
constexpr Color4B kInstallText{246, 240, 223, 255};

using Key = EventKeyboard::KeyCode;

// Pairs an engine key with the symbol that the browser is sent for it.
struct KeySymbol
{
    Key key;
    uint32_t symbol;
};

/// The keys that are not text. Letters and the space come as text, but for shortcuts with Control.
constexpr KeySymbol kKeySymbols[] = {
    {Key::KEY_BACKSPACE, BrowserKey::kBackSpace}, {Key::KEY_TAB, BrowserKey::kTab},
    {Key::KEY_ENTER, BrowserKey::kReturn},        {Key::KEY_ESCAPE, BrowserKey::kEscape},
    {Key::KEY_HOME, BrowserKey::kHome},           {Key::KEY_END, BrowserKey::kEnd},
    {Key::KEY_LEFT_ARROW, BrowserKey::kLeft},     {Key::KEY_RIGHT_ARROW, BrowserKey::kRight},
    {Key::KEY_UP_ARROW, BrowserKey::kUp},         {Key::KEY_DOWN_ARROW, BrowserKey::kDown},
    {Key::KEY_INSERT, BrowserKey::kInsert},       {Key::KEY_DELETE, BrowserKey::kDelete},
    {Key::KEY_PAGE_UP, BrowserKey::kPageUp},      {Key::KEY_PAGE_DOWN, BrowserKey::kPageDown},
};

std::optional<uint32_t> keySymbol(Key key, KeyModifiers modifiers)
{
    for (const KeySymbol& entry : kKeySymbols) {
        if (entry.key == key)
            return entry.symbol;
    }
    // Relies on the letters' key codes following one another. Control with C is 2 past KEY_A and
    // gives 'c', in lower case whatever Shift does. Without Control a letter has no symbol, as it
    // would otherwise be entered twice, as a key and as text.
    const int letter = static_cast<int>(key) - static_cast<int>(Key::KEY_A);
    if (modifiers.control && letter >= 0 && letter < 26)
        return static_cast<uint32_t>('a' + letter);
    return std::nullopt;
}

/// Through a copy, so that a callback may replace itself, load another page or let the view go while it runs.
template <class Callback, class... Arguments>
auto callCopy(const Callback& callback, const Arguments&... arguments)
{
    // Only the callback is copied. The arguments are references, so what they refer to must
    // outlast the call.
    return Callback(callback)(arguments...);
}

/// Opens the page that tells how to install the web runtime.
class InstallButton : public Widget
{
public:
    static InstallButton* create(std::string_view caption)
    {
        auto* button = autoreleased(new InstallButton);
        button->setContentSize(kInstallButtonSize);
        button->addChild(button->face_ = DrawNode::create());
        Label* label = Label::createWithSystemFont(caption, "", kInstallFontSize);
        label->setDimensions(kInstallButtonSize.width - 2 * kInstallCorner, kInstallButtonSize.height);
        label->setAlignment(TextHAlignment::CENTER, TextVAlignment::CENTER);
        label->setOverflow(Label::Overflow::SHRINK);
        label->setTextColor(kInstallText);
        label->setPosition(kInstallButtonSize.width / 2, kInstallButtonSize.height / 2);
        label->setName("caption");
        button->addChild(label);
        // Needs `face_`, which is set above.
        button->paint(kInstallFace);
        button->setTouchEnabled(true);
        // The address is read at the click, so a page set after the button was made is the one
        // that opens.
        button->addClickEventListener([](Object*) { Application::openURL(WebView::getRuntimePage()); });
        return button;
    }

protected:
    void onPressStateChangedToNormal() override { paint(kInstallFace); }
    void onPressStateChangedToPressed() override { paint(kInstallPressed); }

private:
    void paint(Color4B fill)
    {
        const Vec2 corner = kInstallButtonSize.toVec2();
        // Without this each press and release would add two more shapes on top of the old ones.
        face_->clear();
        face_->drawSolidRoundedRect(Vec2::ZERO, corner, kInstallCorner, kInstallCornerPoints, fill);
        face_->drawRoundedRect(Vec2::ZERO, corner, kInstallCorner, kInstallCornerPoints, kInstallEdge,
                               kInstallEdgeWidth);
    }

    DrawNode* face_ = nullptr;
};

/// As the desktop names the user's locale exactly; any other Chinese, such as Hong Kong's, reads English here.
SystemLanguage placeholderLanguage()
{
    const std::string locale = getUserLocaleName();
    if (locale == "zh-TW")
        return SystemLanguage::TraditionalChinese;
    return locale == "zh-CN" ? SystemLanguage::SimplifiedChinese : SystemLanguage::Other;
}

std::string webDataFolder()
{
    return FileUtils::getInstance()->getWritablePath() + "web";
}

} // namespace

WebViewImpl::WebViewImpl(WebView& view) : view_(view) {}

WebViewImpl::~WebViewImpl() = default;

void WebViewImpl::update()
{
    // Idle is the only state that starts a process, so an ended browser stays ended until
    // `sendsNow` puts the state back.
    if (state_ == State::Idle)
        start();
    if (!browser_)
        return;
    // Asked at every update, as a change of scale or of the window alters the page's size without
    // any call to this class.
    followSize();
    // A callback may take the widget off the stage; then nothing more is handed on until it comes back.
    while (view_.isRunning()) {
        const auto packet = browser_->receive();
        if (!packet)
            break;
        handle(*packet);
    }
    // Comes after the loop, so that a last Finished read there clears `loading_` and isn't
    // followed by a failure.
    if (browser_ && browser_->hasEnded()) {
        // A browser that ends before it was ever ready counts as a missing runtime, and the view
        // shows the placeholder instead of reporting a failed load.
        if (state_ == State::Starting) {
            becomeMissing();
        } else {
            browser_.reset();
            // Set before the callback, which may ask for another page: `sendsNow` then turns Ended
            // into Idle, and the next update starts a process. Were the state still Ready, the
            // request would go to the browser that was just reset.
            state_ = State::Ended;
            if (std::exchange(loading_, false) && didFail)
                callCopy(didFail, &view_, std::string(requested_));
        }
    }
}

void WebViewImpl::start()
{
    browser_ = BrowserProcess::start(webDataFolder());
    if (!browser_)
        return becomeMissing();
    state_ = State::Starting;
    // Forgets the size that an earlier process was told, so that the new one gets it even if it is
    // the same.
    sentSize_ = {};
}

void WebViewImpl::becomeReady()
{
    // Must come first, as `followSize` and `sendBackground` send nothing in any other state. The
    // page is loaded after them, into a browser that knows its size and background.
    state_ = State::Ready;
    followSize();
    sendBackground();
    // `setFocus` only remembers the focus until now.
    if (focused_)
        browser_->send(BrowserMessage::Focus, BrowserBody().add(uint8_t{1}).bytes());
    // What was asked for last before the browser was ready; an address beats a text.
    if (!pendingUrl_.empty())
        browser_->send(BrowserMessage::LoadUrl, BrowserBody().add(uint8_t{clearCache_}).add(pendingUrl_).bytes());
    else
        browser_->send(BrowserMessage::LoadHtml, pendingHtml_.empty() ? "<html></html>" : pendingHtml_);
    // Left in place, these would be loaded again by a later process, and an old address would win
    // over a newer text.
    pendingUrl_.clear();
    pendingHtml_.clear();
    clearCache_ = false;
}

void WebViewImpl::becomeMissing()
{
    browser_.reset();
    // Nothing leads out of this state: `update` starts a browser from Idle alone, and `sendsNow`
    // revives only an ended one.
    state_ = State::Missing;
    loading_ = false;
    if (placeholder_)
        return;
    // The words from a third of the way down, and the button below them at two thirds.
    const SystemLanguage language = placeholderLanguage();
    const std::string words =
        fmt::format("{}\n{}", loadResourceString(kWebRuntimeString, language), WebView::getRuntimePage());
    placeholder_ = Label::createWithSystemFont(words, "", kPlaceholderFontSize);
    const Size size = view_.getContentSize();
    // A view of 600 by 300 gives the words 560 by 80, from y 200 down to 120; the button's centre
    // is then at 80 and its top at 100. The lower bound of 1 keeps a tiny view from asking for a
    // zero or negative size.
    placeholder_->setDimensions(std::max(size.width - 2 * kPlaceholderMargin, 1.f),
                                std::max(size.height / 3 - kPlaceholderMargin, 1.f));
    placeholder_->setAlignment(TextHAlignment::CENTER, TextVAlignment::TOP);
    placeholder_->setOverflow(Label::Overflow::SHRINK);
    placeholder_->setTextColor(kPlaceholderText);
    placeholder_->setAnchorPoint(Vec2::ANCHOR_MIDDLE_TOP);
    placeholder_->setPosition(size.width / 2, size.height * 2 / 3);
    placeholder_->setName("webRuntimeText");
    view_.addChild(placeholder_);

    InstallButton* install = InstallButton::create(loadResourceString(kWebRuntimeButtonString, language));
    install->setName("webRuntimeInstall");
    // The button shrinks with a narrow view but never grows: a width of 200 gives 160 / 300, about
    // 0.53, and from 340 on it has its full size.
    install->setScale(std::clamp((size.width - 2 * kPlaceholderMargin) / kInstallButtonSize.width, 0.f, 1.f));
    install->setPosition(size.width / 2, size.height / 3 - kInstallButtonSize.height / 2);
    view_.addChild(install);
}

Size WebViewImpl::pageSize() const
{
    const Size content = view_.getContentSize();
    const GLView* window = Director::getInstance()->getGLView();
    if (!window)
        return {std::round(content.width), std::round(content.height)};
    // Two opposite corners are carried into the window, so every scale between the view and the
    // window counts. `abs` is needed because either difference can be negative, depending on which
    // way the window's axes run.
    const Vec2 corner = window->worldToWindow(view_.convertToWorldSpace(Vec2::ZERO));
    const Vec2 across = window->worldToWindow(view_.convertToWorldSpace(content.toVec2()));
    return {std::round(std::abs(across.x - corner.x)), std::round(std::abs(across.y - corner.y))};
}

void WebViewImpl::followSize()
{
    const Size size = pageSize();
    // Both sizes are rounded to whole pixels, so comparing them exactly is enough to send a size
    // once. A view without a whole pixel keeps the last size sent.
    if (state_ != State::Ready || size == sentSize_ || size.width < 1 || size.height < 1)
        return;
    sentSize_ = size;
    browser_->send(BrowserMessage::Resize,
                   BrowserBody().add(static_cast<int32_t>(size.width)).add(static_cast<int32_t>(size.height)).bytes());
}

void WebViewImpl::handle(const BrowserPacket& packet)
{
    switch (packet.kind) {
    case BrowserMessage::Ready:
        return becomeReady();
    case BrowserMessage::Frame:
        return takeFrame(packet.body);
    case BrowserMessage::Navigating:
        return decideNavigation(packet.body);
    case BrowserMessage::Finished:
    case BrowserMessage::Failed:
        return finish(packet.kind, packet.body);
    case BrowserMessage::Script:
        return handleScript(packet.body);
    case BrowserMessage::NewWindow:
        return openNewWindow(packet.body);
    // Kinds that the browser isn't expected to send, such as those that go the other way, are
    // ignored.
    default:
        return;
    }
}

void WebViewImpl::takeFrame(std::string_view body)
{
    BrowserBodyReader reader(body);
    const auto width = reader.take<int32_t>();
    const auto height = reader.take<int32_t>();
    // The body is a width, a height and four bytes for each pixel, so 2 by 3 needs exactly 24
    // bytes after the two numbers. The sides are checked before they are multiplied, and a frame
    // that doesn't fit leaves the previous one on show.
    if (!width || !height || *width < 1 || *height < 1 || *width > Texture2D::kMaxSide ||
        *height > Texture2D::kMaxSide || reader.rest().size() != size_t(*width) * size_t(*height) * 4)
        return;
    // The texture is reused from frame to frame and made anew only when the size changes.
    if (!frame_ || frame_->getPixelsWide() != *width || frame_->getPixelsHigh() != *height)
        frame_ = Texture2D::blank(*width, *height);
    const auto* pixels = reinterpret_cast<const uint8_t*>(reader.rest().data());
    frame_->updateRegion(0, 0, *width, *height, {pixels, reader.rest().size()});
    browser_->send(BrowserMessage::FrameTaken);
}

void WebViewImpl::decideNavigation(std::string_view body)
{
    BrowserBodyReader reader(body);
    // The number comes back in the Decision, which ties the answer to its navigation. A body too
    // short to hold one can't be answered.
    const auto number = reader.take<uint32_t>();
    if (!number)
        return;
    const std::string_view url = reader.rest();
    bool allowed = true;
    switch (routeNavigation(scriptScheme_, url)) {
    case NavigationRoute::Script:
        // The callback has no say here: `allowed` stays true.
        if (script)
            callCopy(script, &view_, url);
        break;
    case NavigationRoute::Ask:
        // Without a check, every address is allowed.
        allowed = !shouldStart || callCopy(shouldStart, &view_, url);
        break;
    case NavigationRoute::Allow:
        break;
    }
    if (browser_)
        browser_->send(BrowserMessage::Decision, BrowserBody().add(*number).add(uint8_t{allowed}).bytes());
}

void WebViewImpl::finish(BrowserMessage kind, std::string_view url)
{
    // Cleared before the callback, which may load another page and so set it again.
    loading_ = false;
    const auto& callback = kind == BrowserMessage::Finished ? didFinish : didFail;
    if (callback)
        callCopy(callback, &view_, url);
}

void WebViewImpl::handleScript(std::string_view text)
{
    // "k13" calls `keyDown` with 13 and "t40:25" calls `click` with 40 and 25; other texts call
    // neither.
    const auto message = parsePageMessage(text);
    if (const auto* key = std::get_if<PageKey>(&message); key && keyDown)
        callCopy(keyDown, &view_, key->code);
    else if (const auto* place = std::get_if<PageClick>(&message); place && click)
        callCopy(click, &view_, place->x, place->y);
    // Every text goes back to the page, which may wait for its own to know that the game has heard it.
    if (browser_)
        browser_->send(BrowserMessage::PostToPage, text);
}

void WebViewImpl::openNewWindow(std::string_view url)
{
    // The name with the underscore is the setting, the one without it the callback. With the
    // setting off, the new window's address replaces the page through `loadUrl`, and so becomes
    // the requested content.
    if (!openExternally_)
        return loadUrl(url, false);
    if (url.empty() || (openExternally && !callCopy(openExternally, &view_, url)))
        return;
    // The browser takes web addresses only; other schemes would hand a page's choice of program to the desktop.
    openURL(std::string(url));
}

void WebViewImpl::loadUrl(std::string_view url, bool clearCache)
{
    if (!sendsNow(url)) {
        // A later address replaces one still waiting, along with its wish to clear the cache.
        pendingUrl_ = url;
        clearCache_ = clearCache;
        return;
    }
    browser_->send(BrowserMessage::LoadUrl, BrowserBody().add(uint8_t{clearCache}).add(url).bytes());
}

void WebViewImpl::loadHtml(std::string_view html)
{
    if (!sendsNow(html)) {
        pendingHtml_ = html;
        return;
    }
    browser_->send(BrowserMessage::LoadHtml, html);
}

bool WebViewImpl::sendsNow(std::string_view request)
{
    // More than a question: it records the request and marks the view as loading, so it is called
    // once for each request. On false the caller must keep the request itself, for `becomeReady`
    // to send.
    requested_ = request;
    loading_ = true;
    // A browser that has ended makes way for another.
    if (state_ == State::Ended)
        state_ = State::Idle;
    return state_ == State::Ready;
}

void WebViewImpl::setBackground(Color4B colour)
{
    background_ = colour;
    // Sends nothing before Ready, but the stored colour is sent by `becomeReady`. The same goes
    // for the opacity.
    sendBackground();
}

void WebViewImpl::setOpacity(float opacity)
{
    opacity_ = std::clamp(opacity, 0.f, 1.f);
    sendBackground();
}

float WebViewImpl::getOpacity() const
{
    if (state_ != State::Ready)
        return 0;
    // Goes through the same whole alpha as the one sent, so it can read slightly less than was
    // set: 0.5 on an opaque background is 127 / 255, about 0.498. The background's own alpha
    // counts too.
    return static_cast<float>(static_cast<int>(background_.a * opacity_)) / 255;
}

void WebViewImpl::sendBackground()
{
    if (state_ != State::Ready)
        return;
    const auto alpha = static_cast<uint8_t>(background_.a * opacity_);
    // Red is in the lowest byte and alpha in the highest: 200, 55, 45 and 255 make 0xFF2D37C8.
    // Alpha is widened first because shifting 255 by 24 would overflow an int.
    const uint32_t packed = background_.r | (background_.g << 8) | (background_.b << 16) | (uint32_t{alpha} << 24);
    browser_->send(BrowserMessage::Background, BrowserBody().add(packed).bytes());
}

Vec2 WebViewImpl::pagePoint(Vec2 world) const
{
    const Size content = view_.getContentSize();
    const Size page = pageSize();
    const Vec2 local = view_.convertToNodeSpace(world);
    // Keeps the divisions below from dividing by zero.
    if (content.width <= 0 || content.height <= 0)
        return Vec2::ZERO;
    // Scales from the view's units to the page's pixels and turns y over, as the page counts down
    // from its top. In a view of 400 by 300 with a page of 800 by 600, (100, 225) becomes (200,
    // 150). Points outside aren't clamped, and `floor` keeps one just left of the page at -1
    // instead of 0.
    return {std::floor(local.x / content.width * page.width),
            std::floor((content.height - local.y) / content.height * page.height)};
}

void WebViewImpl::sendPointer(BrowserMessage kind, Vec2 world)
{
    // Input before Ready is dropped, not kept, unlike requests for a page.
    if (state_ != State::Ready)
        return;
    const Vec2 point = pagePoint(world);
    browser_->send(kind, BrowserBody().add(static_cast<int32_t>(point.x)).add(static_cast<int32_t>(point.y)).bytes());
}

void WebViewImpl::sendScroll(Vec2 world, Vec2 notches)
{
    if (state_ != State::Ready)
        return;
    const Vec2 point = pagePoint(world);
    browser_->send(BrowserMessage::Scroll, BrowserBody()
                                               .add(static_cast<int32_t>(point.x))
                                               .add(static_cast<int32_t>(point.y))
                                               .add(notches.x)
                                               .add(notches.y)
                                               .bytes());
}

void WebViewImpl::sendKey(EventKeyboard::KeyCode key, bool pressed, KeyModifiers modifiers)
{
    const auto symbol = keySymbol(key, modifiers);
    // A plain letter ends here, having no symbol; it reaches the page through `sendText`.
    if (state_ != State::Ready || !symbol)
        return;
    browser_->send(BrowserMessage::Key,
                   BrowserBody().add(*symbol).add(uint8_t{pressed}).add(uint8_t{modifiers.control}).bytes());
}

void WebViewImpl::sendText(std::string_view text)
{
    if (state_ == State::Ready && !text.empty())
        browser_->send(BrowserMessage::Text, text);
}

void WebViewImpl::setFocus(bool focused)
{
    // The new focus is stored in any state, but only a change is sent, and only to a browser that
    // is ready.
    if (std::exchange(focused_, focused) != focused && state_ == State::Ready)
        browser_->send(BrowserMessage::Focus, BrowserBody().add(uint8_t{focused}).bytes());
}

void WebViewImpl::draw(Renderer& renderer, const AffineTransform& transform)
{
    const Rect area(Vec2::ZERO, view_.getContentSize());
    const auto opacity = view_.getDisplayedOpacity();
    // A plain white ground for the words and the button, which are children of the view.
    if (state_ == State::Missing)
        renderer.drawQuad(Quad::of(area, Color4B(Color3B::WHITE, opacity)), transform, {});
    else if (frame_)
        renderer.drawQuad(Quad::of(area, Color4B(Color3B::WHITE, opacity)), transform, {frame_.get()});
}

} // namespace ax::ui
