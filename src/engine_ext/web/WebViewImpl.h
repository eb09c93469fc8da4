#pragma once

#include "engine_ext/web/WebView.h"
#include "platform/desktop/BrowserProcess.h"
#include "platform/engine/scene/Event.h"

#include <memory>
#include <string>

namespace ax {
class Label;
class Texture2D;
} // namespace ax

namespace ax::ui {

/// The browser behind a `WebView`: it starts the browser program, keeps what is asked before the program is ready,
/// brings its pictures in as a texture and turns its messages into the widget's callbacks.
class WebViewImpl
{
public:
    enum class State {
        /// No program yet; one starts on the next update.
        Idle,
        /// Started, not yet ready.
        Starting,
        Ready,
        /// The program could not start or load its libraries. The view says what to install.
        Missing,
        /// It ended after it was ready. The next load starts another.
        Ended,
    };

    explicit WebViewImpl(WebView& view);
    ~WebViewImpl();

    /// Starts the program when it is due, follows the widget's size and hands on what has arrived.
    void update();
    void draw(Renderer& renderer, const AffineTransform& transform);

    void loadUrl(std::string_view url, bool clearCache);
    void loadHtml(std::string_view html);
    const std::string& requested() const { return requested_; }
    bool isLoading() const { return loading_; }
    State state() const { return state_; }
    /// The program's process id, while there is one.
    int processId() const { return browser_ ? browser_->processId() : 0; }

    void setBackground(Color4B colour);
    void setOpacity(float opacity);
    float getOpacity() const;
    void setOpenLinksExternally(bool externally) { openExternally_ = externally; }
    void setScriptScheme(std::string_view scheme) { scriptScheme_ = scheme; }

    /// In the page's pixels; the pointer goes to the page only over the widget.
    Vec2 pagePoint(Vec2 world) const;
    void sendPointer(BrowserMessage kind, Vec2 world);
    void sendScroll(Vec2 world, Vec2 notches);
    void sendKey(EventKeyboard::KeyCode key, bool pressed, KeyModifiers modifiers);
    void sendText(std::string_view text);
    void setFocus(bool focused);

    WebView::AddressCheck shouldStart;
    WebView::AddressCheck openExternally;
    WebView::AddressCallback didFinish;
    WebView::AddressCallback didFail;
    WebView::AddressCallback script;
    WebView::KeyCallback keyDown;
    WebView::PageClickCallback click;

private:
    void start();
    void becomeReady();
    void becomeMissing();
    void followSize();
    Size pageSize() const;
    void handle(const BrowserPacket& packet);
    void takeFrame(std::string_view body);
    void decideNavigation(std::string_view body);
    void finish(BrowserMessage kind, std::string_view url);
    void handleScript(std::string_view text);
    void openNewWindow(std::string_view url);
    void sendBackground();
    /// Notes a load; false when it has to wait for the browser.
    bool sendsNow(std::string_view request);

    WebView& view_;
    std::unique_ptr<BrowserProcess> browser_;
    State state_ = State::Idle;
    std::string pendingUrl_;
    std::string pendingHtml_;
    bool clearCache_ = false;
    std::string requested_;
    bool loading_ = false;
    Color4B background_ = Color4B::WHITE;
    float opacity_ = 1;
    bool openExternally_ = true;
    std::string scriptScheme_;
    bool focused_ = false;
    Size sentSize_;
    RefPtr<Texture2D> frame_;
    Label* placeholder_ = nullptr;
};

} // namespace ax::ui
