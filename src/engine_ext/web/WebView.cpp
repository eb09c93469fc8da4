/*
 * Connects the engine's widget events to the browser behind `impl_`, to which requests, callbacks
 * and drawing are passed on. While the widget is on stage, its scheduled `update` drives the
 * browser. A press inside takes the keyboard through listeners that run ahead of the nodes' own; a
 * press outside, hiding the widget or leaving the stage gives it back. Keys pressed through
 * `scrollByKey` are tracked apart from that, so that each can be released in the page later.
 */
#include "engine_ext/web/WebView.h"

#include "engine_ext/web/WebViewImpl.h"
#include "platform/engine/scene/EventDispatcher.h"

#include <cctype>
#include <string>

namespace ax::ui {
namespace {

/// Ahead of every node's listeners, as a text box that is being edited.
constexpr int kKeyboardPriority = -100;

// Built on the first call, so it can be used whatever the order in which other statics are set up.
std::string& runtimePage()
{
    static std::string page(WebView::kDefaultRuntimePage);
    return page;
}

} // namespace

WebView* WebView::create()
{
    auto* view = autoreleased(new WebView);
    view->setTouchEnabled(true);
    view->setMouseOverCallback([view](Object*, bool inside, Vec2 location) {
        if (inside)
            view->impl_->sendPointer(BrowserMessage::PointerMove, location);
    });
    view->listenToWheel();
    view->listenToScrollKeyReleases();
    return view;
}

WebView::WebView() : impl_(std::make_unique<WebViewImpl>(*this)) {}

WebView::~WebView()
{
    // Both listeners capture `this` and are registered by priority rather than for this node, so
    // they must be gone before the view is. `impl_` still exists here, which `releaseKeyboard`
    // needs to drop the focus.
    releaseKeyboard();
}

const std::string& WebView::getRuntimePage()
{
    return runtimePage();
}

void WebView::setRuntimePage(std::string_view url)
{
    runtimePage() = url.empty() ? kDefaultRuntimePage : url;
}

bool WebView::checkWebView2Runtime()
{
    return BrowserProcess::isInstalled();
}

int WebView::getBrowserProcessId() const
{
    return impl_->processId();
}

void WebView::loadURLClearCache(std::string_view url, bool cleanCachedData)
{
    impl_->loadUrl(url, cleanCachedData);
}

void WebView::loadHTMLString(std::string_view html)
{
    // The prefix must match exactly: an address with, say, a charset before the comma is loaded as
    // HTML text, undecoded.
    constexpr std::string_view kDataPrefix = "data:text/html,";
    if (html.empty())
        return impl_->loadHtml("<html></html>");
    if (!html.starts_with(kDataPrefix))
        return impl_->loadHtml(html);

    std::string decoded;
    const std::string_view payload = html.substr(kDataPrefix.size());
    const auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    // Undoes the URL encoding: "%3Cb%3Ehi+you" becomes "<b>hi you".
    for (size_t at = 0; at < payload.size(); ++at) {
        // Both digits must be there and be hexadecimal, which also keeps `stoi` from throwing. Any
        // other "%" stays as it is, as in "50%" or "%zz".
        if (payload[at] == '%' && at + 2 < payload.size() && hex(payload[at + 1]) && hex(payload[at + 2])) {
            decoded += static_cast<char>(std::stoi(std::string(payload.substr(at + 1, 2)), nullptr, 16));
            // With the loop's own step this passes the "%" and its two digits.
            at += 2;
        } else {
            decoded += payload[at] == '+' ? ' ' : payload[at];
        }
    }
    // With nothing after the prefix, the text is handed on whole, prefix included.
    impl_->loadHtml(decoded.empty() ? html : decoded);
}

const std::string& WebView::getRequestedContent() const
{
    return impl_->requested();
}

bool WebView::isLoading() const
{
    return impl_->isLoading();
}

void WebView::setBackgroundColor(Color4B color)
{
    impl_->setBackground(color);
}

void WebView::setOpacityWebView(float opacity)
{
    impl_->setOpacity(opacity);
}

float WebView::getOpacityWebView() const
{
    return impl_->getOpacity();
}

void WebView::setOpenLinksExternally(bool externally)
{
    impl_->setOpenLinksExternally(externally);
}

void WebView::setOnShouldStartLoading(AddressCheck check)
{
    // A check may be replaced even while it runs, since `WebViewImpl` calls a copy of it. The same
    // holds for the other callbacks set below.
    impl_->shouldStart = std::move(check);
}

void WebView::setOnOpenExternally(AddressCheck check)
{
    impl_->openExternally = std::move(check);
}

void WebView::setOnDidFinishLoading(AddressCallback callback)
{
    impl_->didFinish = std::move(callback);
}

void WebView::setOnDidFailLoading(AddressCallback callback)
{
    impl_->didFail = std::move(callback);
}

void WebView::setOnJSCallback(AddressCallback callback)
{
    impl_->script = std::move(callback);
}

void WebView::setJavascriptInterfaceScheme(std::string_view scheme)
{
    impl_->setScriptScheme(scheme);
}

WebView::AddressCheck WebView::getOnShouldStartLoading() const
{
    return impl_->shouldStart;
}

WebView::AddressCallback WebView::getOnDidFinishLoading() const
{
    return impl_->didFinish;
}

WebView::AddressCallback WebView::getOnDidFailLoading() const
{
    return impl_->didFail;
}

WebView::AddressCallback WebView::getOnJSCallback() const
{
    return impl_->script;
}

void WebView::setOnKeyDown(KeyCallback callback)
{
    impl_->keyDown = std::move(callback);
}

void WebView::setOnClick(PageClickCallback callback)
{
    impl_->click = std::move(callback);
}

void WebView::onEnter()
{
    Widget::onEnter();
    // The browser is started, heard and resized only from `update`, so none of that happens off
    // stage.
    scheduleUpdate();
}

void WebView::onExit()
{
    // Done while the browser can still be told: it loses the focus and hears held scroll keys come
    // up, or the page would go on as though they were down.
    releaseKeyboard();
    releaseScrollKeys();
    unscheduleUpdate();
    Widget::onExit();
}

void WebView::setVisible(bool visible)
{
    // Covers hiding this widget itself. When a parent is hidden, the key listeners find out from
    // `isVisible(true)` at the next key.
    if (!visible) {
        releaseKeyboard();
        releaseScrollKeys();
    }
    Widget::setVisible(visible);
}

void WebView::update(float /*dt*/)
{
    // A callback run inside may drop the last other reference to the view; this one keeps it and
    // `impl_` alive until the update is over.
    const RefPtr<WebView> self(this);
    impl_->update();
}

void WebView::draw(Renderer& renderer, const AffineTransform& transform)
{
    impl_->draw(renderer, transform);
}

void WebView::pushDownEvent()
{
    // The focus goes out first, then a move to the place, so that the page has the keyboard and
    // the pointer there when the press arrives.
    takeKeyboard();
    impl_->sendPointer(BrowserMessage::PointerMove, getTouchLocation());
    impl_->sendPointer(BrowserMessage::PointerDown, getTouchLocation());
    Widget::pushDownEvent();
}

void WebView::moveEvent()
{
    impl_->sendPointer(BrowserMessage::PointerMove, getTouchLocation());
    Widget::moveEvent();
}

void WebView::releaseUpEvent()
{
    impl_->sendPointer(BrowserMessage::PointerUp, getTouchLocation());
    Widget::releaseUpEvent();
}

void WebView::cancelUpEvent()
{
    // A cancelled press still comes up in the page, unlike an abandoned one, so the page isn't
    // left with the button held.
    impl_->sendPointer(BrowserMessage::PointerUp, getTouchLocation());
    Widget::cancelUpEvent();
}

// The page hears no release, which would click what lies under it or where the press began; its next press starts
// afresh.
void WebView::abandonEvent()
{
    Widget::cancelUpEvent();
}

void WebView::scrollByKey(EventKeyboard::KeyCode key)
{
    // The set holds a key once however often it is pressed, while the page gets a press for every
    // call.
    scrollKeysDown_.insert(key);
    impl_->sendKey(key, true, {});
}

// The page scrolls on while a key is down, as a browser does, and hears the key come up when the player lets it go.
void WebView::listenToScrollKeyReleases()
{
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](EventKeyboard::KeyCode key, EventKeyboard*) {
        // Only keys that `scrollByKey` pressed are released here; the release of any other key is
        // none of the page's business.
        if (scrollKeysDown_.erase(key) != 0)
            impl_->sendKey(key, false, {});
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void WebView::releaseScrollKeys()
{
    // The member is emptied before the first release goes out, so the loop runs over a set that
    // nothing else can change.
    for (const EventKeyboard::KeyCode key : std::exchange(scrollKeysDown_, {}))
        impl_->sendKey(key, false, {});
}

void WebView::listenToWheel()
{
    auto* wheel = EventListenerMouse::create();
    wheel->onMouseScroll = [this](EventMouse* event) {
        // Elsewhere, or while out of sight, the wheel is left to other listeners. Over the page it
        // is stopped, so that nothing behind scrolls along.
        if (!isVisible(true) || !hitTest(event->getLocation()))
            return;
        event->stopPropagation();
        impl_->sendScroll(event->getLocation(), {event->getScrollX(), event->getScrollY()});
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(wheel, this);
}

void WebView::takeKeyboard()
{
    // Every press on the page comes through here, but only the first adds listeners; a second pair
    // would send each key twice.
    if (keyListener_)
        return;
    // Every key goes to the page, so that none also reaches a dialog behind it.
    auto* keys = EventListenerKeyboard::create();
    // A repeat reaches the page as a further press, with no release between.
    keys->onKeyPressed = keys->onKeyRepeated = [this](EventKeyboard::KeyCode key, EventKeyboard* event) {
        // A page that went out of sight with what holds it gives the keys back.
        if (!isVisible(true))
            return releaseKeyboard();
        event->stopPropagation();
        impl_->sendKey(key, true, event->getModifiers());
    };
    keys->onKeyReleased = [this](EventKeyboard::KeyCode key, EventKeyboard* event) {
        if (!isVisible(true))
            return releaseKeyboard();
        event->stopPropagation();
        impl_->sendKey(key, false, event->getModifiers());
    };
    keys->onText = [this](EventText* event) {
        if (!isVisible(true))
            return releaseKeyboard();
        event->stopPropagation();
        impl_->sendText(event->getText());
    };

    auto* outside = EventListenerTouchOneByOne::create();
    outside->onTouchBegan = [this](Touch* touch, Event*) {
        if (!hitTest(touch->getLocation()))
            releaseKeyboard();
        // The touch is never claimed, so the click that takes the keyboard away still reaches what
        // it was meant for.
        return false;
    };
    // The pointers are kept for `releaseKeyboard` to remove; `keyListener_` also serves as the
    // mark that the keyboard is held.
    getEventDispatcher()->addEventListenerWithFixedPriority(keyListener_ = keys, kKeyboardPriority);
    getEventDispatcher()->addEventListenerWithFixedPriority(outsideListener_ = outside, kKeyboardPriority);
    impl_->setFocus(true);
}

void WebView::releaseKeyboard()
{
    // Makes repeated calls harmless: hiding, leaving the stage and destruction may all follow one
    // another.
    if (!keyListener_)
        return;
    getEventDispatcher()->removeEventListener(std::exchange(keyListener_, nullptr));
    getEventDispatcher()->removeEventListener(std::exchange(outsideListener_, nullptr));
    impl_->setFocus(false);
}

} // namespace ax::ui
