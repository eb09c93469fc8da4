#pragma once

#include "platform/desktop/BrowserMessages.h"

#include <functional>
#include <map>

#include <webkit2/webkit2.h>

/// One page in a window that is never on screen. It does what the game's messages ask and tells the game, through the
/// send function, what the page does: its pictures, its navigations and what its scripts post.
class OffscreenPage
{
public:
    using Send = std::function<void(BrowserMessage kind, std::string_view body)>;

    OffscreenPage(Send send, const char* dataFolder);

    void handle(const BrowserPacket& packet);

private:
    void connectSignals();
    void addScripts(WebKitUserContentManager* scripts);
    void resize(BrowserBodyReader body);
    void loadUrl(BrowserBodyReader body);
    void setBackground(BrowserBodyReader body);
    void sendPointer(GdkEventType type, BrowserBodyReader body);
    void sendScroll(BrowserBodyReader body);
    void sendKey(uint32_t symbol, bool press, bool control);
    void typeText(std::string_view text);
    void setFocus(bool focused);
    void decide(BrowserBodyReader body);
    void postToPage(const std::string& text);

    bool onDecidePolicy(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type);
    void onLoadChanged(WebKitLoadEvent event);
    void onLoadFailed(const char* uri, GError* error);
    void onScriptMessage(WebKitJavascriptResult* result);
    void onDamage();
    void sendFrame();
    void frameTaken();

    Send send_;
    GtkWidget* window_;
    WebKitWebView* view_;
    int width_ = 1;
    int height_ = 1;
    uint32_t nextNavigation_ = 1;
    std::map<uint32_t, WebKitPolicyDecision*> waitingNavigations_;
    /// Since the navigation started: a failure, or a cancellation, so that it does not also report its end.
    bool failed_ = false;
    bool frameDue_ = false;
    bool frameScheduled_ = false;
    bool frameUntaken_ = false;
};
