#pragma once

#include "platform/engine/scene/Event.h"
#include "platform/engine/ui/Widget.h"

#include <memory>
#include <set>

namespace ax::ui {

class WebViewImpl;

/// Shows web pages over its content size, at one CSS pixel for each pixel of the window. The browser is a program of
/// its own, which starts once the widget is on stage; what is asked of it earlier is kept until it is ready. A click
/// gives the page the keyboard, until a click elsewhere. A callback may remove the widget, and none comes after that.
/// Children of the widget are drawn over the page. A page's script posts a text with `window.external.invoke(text)`
/// and hears it back as a "message" event of `window.external`, whose `data` is the text.
class WebView : public Widget
{
public:
    using AddressCallback = std::function<void(WebView*, std::string_view url)>;
    /// False refuses the address.
    using AddressCheck = std::function<bool(WebView*, std::string_view url)>;
    using KeyCallback = std::function<void(WebView*, int keyCode)>;
    using PageClickCallback = std::function<void(WebView*, int x, int y)>;

    /// Where the missing runtime is described, unless the deployment names another page.
    static constexpr std::string_view kDefaultRuntimePage = "https://webkitgtk.org/";
    /// The page that a view without the runtime names, and its button opens.
    static const std::string& getRuntimePage();
    /// Set at start-up; an empty address stands for the default page.
    static void setRuntimePage(std::string_view url);

    static WebView* create();
    ~WebView() override;

    /// Whether pages can be shown on this machine. Without the runtime, a view says what to install.
    static bool checkWebView2Runtime();
    /// The browser program's process while one runs, else 0.
    int getBrowserProcessId() const;

    void loadURL(std::string_view url) { loadURLClearCache(url, false); }
    void loadURLClearCache(std::string_view url, bool cleanCachedData);
    /// Also takes a "data:text/html," address. The page has no base address.
    void loadHTMLString(std::string_view html);
    /// The address or the HTML text that was last asked for, whether or not there is a browser to show it.
    const std::string& getRequestedContent() const;
    /// From such a request until a navigation has finished or failed.
    bool isLoading() const;

    /// What lies behind the page; white at first.
    void setBackgroundColor(Color4B color);
    /// Of that background, from 0 to 1. It reads 0 until the browser is ready.
    void setOpacityWebView(float opacity);
    float getOpacityWebView() const;
    void setBackgroundTransparent() { setOpacityWebView(0); }
    /// Whether a page's new windows go to the user's browser, as at first, or replace the page.
    void setOpenLinksExternally(bool externally);

    /// Asked before every navigation but those of the script scheme.
    void setOnShouldStartLoading(AddressCheck check);
    /// Asked before an address goes to the user's browser.
    void setOnOpenExternally(AddressCheck check);
    // A navigation ends with one of these two, or with neither when another has replaced it.
    void setOnDidFinishLoading(AddressCallback callback);
    void setOnDidFailLoading(AddressCallback callback);
    /// Gets each navigation to an address of the script scheme, which goes on unasked.
    void setOnJSCallback(AddressCallback callback);
    /// Such as "game" for addresses like "game:close". Unset, it is empty: then only an empty address, or one that
    /// begins with ":", goes to the script callback.
    void setJavascriptInterfaceScheme(std::string_view scheme);
    // Copies of the callbacks as they are now.
    AddressCheck getOnShouldStartLoading() const;
    AddressCallback getOnDidFinishLoading() const;
    AddressCallback getOnDidFailLoading() const;
    AddressCallback getOnJSCallback() const;
    /// Gets the script's code of every key typed into the page, passwords included.
    void setOnKeyDown(KeyCallback callback);
    /// In the page's pixels, from its top left.
    void setOnClick(PageClickCallback callback);
    /// Presses the key into the page as though the page had the keyboard, until the player lets it go: for the keys
    /// that scroll a page, which the page takes while the keyboard is elsewhere.
    void scrollByKey(EventKeyboard::KeyCode key);

    std::string getDescription() const override { return describeAs("WebView"); }
    void onEnter() override;
    void onExit() override;
    void setVisible(bool visible) override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    void pushDownEvent() override;
    void moveEvent() override;
    void releaseUpEvent() override;
    void cancelUpEvent() override;
    void abandonEvent() override;

private:
    WebView();

    void listenToWheel();
    void listenToScrollKeyReleases();
    void releaseScrollKeys();
    void takeKeyboard();
    void releaseKeyboard();

    std::unique_ptr<WebViewImpl> impl_;
    EventListener* keyListener_ = nullptr;
    EventListener* outsideListener_ = nullptr;
    /// Pressed into the page by `scrollByKey`, until they come up.
    std::set<EventKeyboard::KeyCode> scrollKeysDown_;
};

} // namespace ax::ui
