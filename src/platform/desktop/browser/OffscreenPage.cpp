/*
 * Runs a WebKit view inside a GTK offscreen window and steers it by messages. handle turns the
 * game's packets into loads, made-up input events and answers, while signals from WebKit and GTK
 * come back through the handlers, which report by send_. Pictures follow a handshake: damage
 * schedules sendFrame, and after one frame no other goes out until FrameTaken arrives. Navigations
 * likewise wait in a map until a Decision with their number comes. The timers and signals need a
 * running GLib main loop.
 */
#include "platform/desktop/browser/OffscreenPage.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace {

/// The name under which pages reach the game: `window.webkit.messageHandlers.external`.
constexpr const char* kHandlerName = "external";

/// Gives pages the bridge that they expect, `window.external.invoke(text)`; what the game sends back comes as a
/// "message" event of the same object.
constexpr const char* kBridgeScript = R"js(
(() => {
    const bridge = new EventTarget();
    bridge.invoke = s => window.webkit.messageHandlers.external.postMessage(String(s));
    try { Object.defineProperty(window, "external", {value: bridge, configurable: true}); }
    catch (e) { window.external = bridge; }
})();
)js";

/// Run with the argument `text`. A page that has put something else in the bridge's place hears nothing.
constexpr const char* kDeliverScript = R"js(
const bridge = window.external;
if (bridge instanceof EventTarget)
    bridge.dispatchEvent(new MessageEvent("message", {data: text}));
)js";

/// Tells the game of every key and click in the page.
constexpr const char* kInputScript = R"js(
document.addEventListener("keydown", e => window.external.invoke("k" + e.keyCode), true);
document.addEventListener("click", e => window.external.invoke("t" + e.clientX + ":" + e.clientY), true);
)js";

// The wait between damage and its picture. It gathers the changes of that time into one frame and
// holds the rate to about 60 a second.
constexpr unsigned kFrameMillis = 16;

GdkDevice* pointerDevice()
{
    return gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
}

GdkDevice* keyboardDevice()
{
    return gdk_seat_get_keyboard(gdk_display_get_default_seat(gdk_display_get_default()));
}

std::string currentUri(WebKitWebView* view)
{
    const char* uri = webkit_web_view_get_uri(view);
    return uri ? uri : "";
}

/// Cairo keeps its pixels as premultiplied BGRA words; the game takes RGBA bytes.
std::string rgbaRows(cairo_surface_t* surface, int width, int height)
{
    // Rows are found by the stride, which cairo may make wider than the pixels.
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::string rows(static_cast<size_t>(width) * height * 4, '\0');
    char* out = rows.data();
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            // Alpha is in the top byte, then red, green and blue: 0x80402010 goes out as the bytes
            // 40 20 10 80. The colours stay multiplied by alpha.
            const uint32_t word = row[x];
            *out++ = static_cast<char>(word >> 16);
            *out++ = static_cast<char>(word >> 8);
            *out++ = static_cast<char>(word);
            *out++ = static_cast<char>(word >> 24);
        }
    }
    return rows;
}

} // namespace

// The send function must work before the constructor returns, as Ready goes out from inside it.
// The page is 1 x 1 until a Resize comes.
OffscreenPage::OffscreenPage(Send send, const char* dataFolder) : send_(std::move(send))
{
    const std::string cacheFolder = std::string(dataFolder) + "/cache";
    WebKitWebsiteDataManager* data = webkit_website_data_manager_new(
        "base-data-directory", dataFolder, "base-cache-directory", cacheFolder.c_str(), nullptr);
    WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(data);
    WebKitUserContentManager* scripts = webkit_user_content_manager_new();
    addScripts(scripts);
    // A view takes its context and script manager only at creation, so both are made ready first.
    view_ = WEBKIT_WEB_VIEW(
        g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager", scripts, nullptr));
    // The view and its context hold references of their own; these calls drop the ones made here.
    g_object_unref(scripts);
    g_object_unref(context);
    g_object_unref(data);

    window_ = gtk_offscreen_window_new();
    gtk_widget_set_size_request(GTK_WIDGET(view_), width_, height_);
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
    // Done before the window is shown, so that the first damage is not missed.
    connectSignals();
    gtk_widget_show_all(window_);
    send_(BrowserMessage::Ready, {});
}

void OffscreenPage::addScripts(WebKitUserContentManager* scripts)
{
    webkit_user_content_manager_register_script_message_handler(scripts, kHandlerName);
    // The signal's detail after the colons must equal kHandlerName, or the page's messages go
    // unheard.
    g_signal_connect_swapped(
        scripts, "script-message-received::external",
        G_CALLBACK(+[](OffscreenPage* page, WebKitJavascriptResult* result) { page->onScriptMessage(result); }), this);
    // Injected at the start of the document, so that the bridge is there before the page's own
    // scripts look for it.
    for (const char* source : {kBridgeScript, kInputScript}) {
        WebKitUserScript* script =
            webkit_user_script_new(source, WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                                   WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
        webkit_user_content_manager_add_script(scripts, script);
        webkit_user_script_unref(script);
    }
}

// A swapped connection passes the page as the first argument, which lets lambdas without captures
// serve as C callbacks. They hold a bare pointer, so the page must outlive the signals.
void OffscreenPage::connectSignals()
{
    g_signal_connect_swapped(
        view_, "decide-policy",
        G_CALLBACK(+[](OffscreenPage* page, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) -> gboolean {
            return page->onDecidePolicy(decision, type);
        }),
        this);
    g_signal_connect_swapped(
        view_, "load-changed",
        G_CALLBACK(+[](OffscreenPage* page, WebKitLoadEvent event) { page->onLoadChanged(event); }), this);
    g_signal_connect_swapped(
        view_, "load-failed",
        G_CALLBACK(+[](OffscreenPage* page, WebKitLoadEvent, const char* uri, GError* error) -> gboolean {
            page->onLoadFailed(uri, error);
            // The page stays as it was, without the browser's own error page.
            return TRUE;
        }),
        this);
    g_signal_connect_swapped(view_, "web-process-terminated", G_CALLBACK(+[](OffscreenPage* page) {
                                 // Keeps an end of the same load from being reported as Finished
                                 // after this failure.
                                 page->failed_ = true;
                                 page->send_(BrowserMessage::Failed, currentUri(page->view_));
                             }),
                             this);
    g_signal_connect_swapped(window_, "damage-event", G_CALLBACK(+[](OffscreenPage* page) -> gboolean {
                                 page->onDamage();
                                 return FALSE;
                             }),
                             this);
}

// Fields are taken in the order in which they lie in the body. Depending on the kind, a missing
// field drops the packet or counts as zero; kinds not listed are ignored.
void OffscreenPage::handle(const BrowserPacket& packet)
{
    BrowserBodyReader body(packet.body);
    switch (packet.kind) {
    case BrowserMessage::Resize:
        return resize(body);
    case BrowserMessage::LoadUrl:
        return loadUrl(body);
    case BrowserMessage::LoadHtml:
        failed_ = false;
        return webkit_web_view_load_html(view_, packet.body.c_str(), nullptr);
    case BrowserMessage::Background:
        return setBackground(body);
    case BrowserMessage::PointerMove:
        return sendPointer(GDK_MOTION_NOTIFY, body);
    case BrowserMessage::PointerDown:
        return sendPointer(GDK_BUTTON_PRESS, body);
    case BrowserMessage::PointerUp:
        return sendPointer(GDK_BUTTON_RELEASE, body);
    case BrowserMessage::Scroll:
        return sendScroll(body);
    case BrowserMessage::Key: {
        const auto symbol = body.take<uint32_t>();
        const auto press = body.take<uint8_t>();
        const auto control = body.take<uint8_t>();
        if (symbol && press && control)
            sendKey(*symbol, *press != 0, *control != 0);
        return;
    }
    case BrowserMessage::Text:
        return typeText(packet.body);
    case BrowserMessage::Focus:
        return setFocus(body.take<uint8_t>().value_or(0) != 0);
    case BrowserMessage::Decision:
        return decide(body);
    case BrowserMessage::FrameTaken:
        return frameTaken();
    case BrowserMessage::PostToPage:
        return postToPage(packet.body);
    default:
        return;
    }
}

void OffscreenPage::resize(BrowserBodyReader body)
{
    const auto width = body.take<int32_t>();
    const auto height = body.take<int32_t>();
    // Sizes from 1 to 8192 pass, and anything else leaves the old size in force. At the limit, a
    // frame takes 8192 x 8192 x 4 bytes, or 256 MiB.
    if (!width || !height || *width < 1 || *height < 1 || *width > 8192 || *height > 8192)
        return;
    width_ = *width;
    height_ = *height;
    gtk_widget_set_size_request(GTK_WIDGET(view_), width_, height_);
    gtk_window_resize(GTK_WINDOW(window_), width_, height_);
    // Asks for a picture even if the new size brings no damage of its own.
    onDamage();
}

// The body is one byte that asks to clear the cache, then the address up to its end.
void OffscreenPage::loadUrl(BrowserBodyReader body)
{
    const bool clearCache = body.take<uint8_t>().value_or(0) != 0;
    const std::string url(body.rest());
    failed_ = false;
    if (!clearCache)
        return webkit_web_view_load_uri(view_, url.c_str());

    // Clearing ends after this method has returned, so the address is copied and the view is kept
    // by a reference until the callback has run.
    struct Load
    {
        WebKitWebView* view;
        std::string url;
    };
    WebKitWebsiteDataManager* data = webkit_web_context_get_website_data_manager(webkit_web_view_get_context(view_));
    // Only the two caches go; cookies and other stored data stay. The time span of 0 means entries
    // of any age.
    webkit_website_data_manager_clear(
        data, static_cast<WebKitWebsiteDataTypes>(WEBKIT_WEBSITE_DATA_MEMORY_CACHE | WEBKIT_WEBSITE_DATA_DISK_CACHE), 0,
        nullptr,
        +[](GObject* manager, GAsyncResult* result, gpointer data) {
            auto* load = static_cast<Load*>(data);
            // The result is not looked at, so the page loads even when clearing failed.
            webkit_website_data_manager_clear_finish(WEBKIT_WEBSITE_DATA_MANAGER(manager), result, nullptr);
            webkit_web_view_load_uri(load->view, load->url.c_str());
            g_object_unref(load->view);
            delete load;
        },
        new Load{WEBKIT_WEB_VIEW(g_object_ref(view_)), url});
}

void OffscreenPage::setBackground(BrowserBodyReader body)
{
    const auto colour = body.take<uint32_t>();
    if (!colour)
        return;
    // Red is in the lowest byte and alpha in the highest: 0x80ff0000 gives blue 1.0 with an alpha
    // of 128 / 255, about 0.5.
    const auto channel = [&](int shift) { return ((*colour >> shift) & 0xff) / 255.0; };
    const GdkRGBA rgba{channel(0), channel(8), channel(16), channel(24)};
    webkit_web_view_set_background_color(view_, &rgba);
}

// The position is in the view's own pixels. Nothing is sent while the view has no GDK window yet.
void OffscreenPage::sendPointer(GdkEventType type, BrowserBodyReader body)
{
    const auto x = body.take<int32_t>();
    const auto y = body.take<int32_t>();
    GdkWindow* target = gtk_widget_get_window(GTK_WIDGET(view_));
    if (!x || !y || !target)
        return;
    GdkEvent* event = gdk_event_new(type);
    if (type == GDK_MOTION_NOTIFY) {
        // gdk_event_free drops a reference to the window, so the event must be given one of its
        // own.
        event->motion.window = GDK_WINDOW(g_object_ref(target));
        event->motion.x = *x;
        event->motion.y = *y;
        event->motion.time = GDK_CURRENT_TIME;
    } else {
        event->button.window = GDK_WINDOW(g_object_ref(target));
        event->button.x = *x;
        event->button.y = *y;
        // Presses and releases are those of the left button; the packet names no other.
        event->button.button = 1;
        event->button.time = GDK_CURRENT_TIME;
    }
    // GDK warns about made-up events that carry no device.
    gdk_event_set_device(event, pointerDevice());
    // Straight to the view: a grab through the display would need a real window.
    gtk_widget_event(GTK_WIDGET(view_), event);
    gdk_event_free(event);
}

void OffscreenPage::sendScroll(BrowserBodyReader body)
{
    const auto right = body.take<float>();
    const auto down = body.take<float>();
    GdkWindow* target = gtk_widget_get_window(GTK_WIDGET(view_));
    // lround has no usable result for NaN or infinity, so such a packet is dropped.
    if (!right || !down || !target || !std::isfinite(*right) || !std::isfinite(*down))
        return;
    GdkEvent* event = gdk_event_new(GDK_SCROLL);
    event->scroll.window = GDK_WINDOW(g_object_ref(target));
    // An event has a single direction, and the vertical one wins: right 3 with down -1 scrolls up
    // once.
    event->scroll.direction = *down > 0    ? GDK_SCROLL_DOWN
                              : *down < 0  ? GDK_SCROLL_UP
                              : *right > 0 ? GDK_SCROLL_RIGHT
                                           : GDK_SCROLL_LEFT;
    // The packet has no position, so the wheel turns over the middle of the view.
    event->scroll.x = width_ / 2.0;
    event->scroll.y = height_ / 2.0;
    event->scroll.time = GDK_CURRENT_TIME;
    gdk_event_set_device(event, pointerDevice());
    // One event for each notch, as a wheel sends them.
    const int notches = std::max(1, static_cast<int>(std::lround(std::abs(*down != 0 ? *down : *right))));
    // Between 1 and 20 events go out: 0.2 rounds to 0 but still sends one, 2.6 sends three and 50
    // sends twenty.
    for (int i = 0; i < std::min(notches, 20); ++i)
        gtk_widget_event(GTK_WIDGET(view_), event);
    gdk_event_free(event);
}

// Serves both the Key packets and the characters of typeText. The symbol is a GDK key value.
void OffscreenPage::sendKey(uint32_t symbol, bool press, bool control)
{
    GdkEvent* event = gdk_event_new(press ? GDK_KEY_PRESS : GDK_KEY_RELEASE);
    event->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(window_)));
    event->key.keyval = symbol;
    event->key.state = control ? GDK_CONTROL_MASK : 0;
    event->key.time = GDK_CURRENT_TIME;
    GdkKeymapKey* keys = nullptr;
    gint count = 0;
    // Finds a physical key that yields the symbol. For one that the keyboard layout lacks, the
    // code stays 0 and only the key value tells what was typed.
    if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gdk_display_get_default()), symbol, &keys,
                                          &count) &&
        count > 0)
        event->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
    g_free(keys);
    gdk_event_set_device(event, keyboardDevice());
    gtk_widget_event(GTK_WIDGET(view_), event);
    gdk_event_free(event);
}

void OffscreenPage::typeText(std::string_view text)
{
    // The loop ends at a zero byte, which a string_view need not have behind it. Validation
    // refuses a zero inside the text, so the loop meets only the one at the end.
    const std::string copy(text);
    if (!g_utf8_validate(copy.c_str(), static_cast<gssize>(copy.size()), nullptr))
        return;
    for (const char* at = copy.c_str(); *at; at = g_utf8_next_char(at)) {
        // A character without a key value of its own gets its code point plus 0x01000000: U+9EBB
        // becomes 0x01009EBB.
        const guint symbol = gdk_unicode_to_keyval(g_utf8_get_char(at));
        sendKey(symbol, true, false);
        sendKey(symbol, false, false);
    }
}

void OffscreenPage::setFocus(bool focused)
{
    if (focused)
        gtk_widget_grab_focus(GTK_WIDGET(view_));
    GdkEvent* event = gdk_event_new(GDK_FOCUS_CHANGE);
    event->focus_change.in = focused;
    event->focus_change.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(window_)));
    // To the view only: the window's own handler wants a window on the display.
    gtk_widget_send_focus_change(GTK_WIDGET(view_), event);
    gdk_event_free(event);
}

// Answers a navigation that onDecidePolicy left waiting. A number that is unknown or already
// answered does nothing.
void OffscreenPage::decide(BrowserBodyReader body)
{
    const auto number = body.take<uint32_t>();
    const auto allow = body.take<uint8_t>();
    const auto found = number ? waitingNavigations_.find(*number) : waitingNavigations_.end();
    if (found == waitingNavigations_.end())
        return;
    WebKitPolicyDecision* decision = found->second;
    waitingNavigations_.erase(found);
    // A packet that lacks the answer counts as a refusal.
    if (allow.value_or(0) != 0)
        webkit_policy_decision_use(decision);
    else
        webkit_policy_decision_ignore(decision);
    // Gives back the reference taken in onDecidePolicy.
    g_object_unref(decision);
}

// True tells WebKit that the decision is made here, now or later; false leaves it to WebKit's
// default.
bool OffscreenPage::onDecidePolicy(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type)
{
    // A response is another type of decision, without the navigation action that is read below.
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE)
        return false;
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    const std::string url = uri ? uri : "";
    if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
        // The game decides where such a page goes; the browser never opens a window.
        webkit_policy_decision_ignore(decision);
        send_(BrowserMessage::NewWindow, url);
        return true;
    }
    const uint32_t number = nextNavigation_++;
    // The reference keeps the decision open after the signal returns, and the navigation stands
    // still until decide is called. The first has number 1, so a Decision with 1 and a nonzero
    // byte lets it go on.
    waitingNavigations_[number] = WEBKIT_POLICY_DECISION(g_object_ref(decision));
    send_(BrowserMessage::Navigating, BrowserBody().add(number).add(url).bytes());
    return true;
}

// WebKit reports the end of a load even after load-failed. The exchange swallows that end and
// clears the mark, so a failed load gives no Finished.
void OffscreenPage::onLoadChanged(WebKitLoadEvent event)
{
    if (event == WEBKIT_LOAD_STARTED)
        failed_ = false;
    else if (event == WEBKIT_LOAD_FINISHED && !std::exchange(failed_, false))
        send_(BrowserMessage::Finished, currentUri(view_));
}

// Sets the mark for a replaced or refused load too, which then reports neither Failed nor
// Finished.
void OffscreenPage::onLoadFailed(const char* uri, GError* error)
{
    failed_ = true;
    // A load that another has replaced, or that the game refused, has not failed.
    const bool replaced =
        g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
        g_error_matches(error, WEBKIT_POLICY_ERROR, WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE);
    if (!replaced)
        send_(BrowserMessage::Failed, uri ? uri : "");
}

// Receives what pages post through the bridge, the reports of kInputScript among them: Enter
// arrives as "k13", and a click at 10, 20 as "t10:20".
void OffscreenPage::onScriptMessage(WebKitJavascriptResult* result)
{
    JSCValue* value = webkit_javascript_result_get_js_value(result);
    // A page can also post other types straight to the handler, past the bridge's String(); these
    // are dropped.
    if (!jsc_value_is_string(value))
        return;
    char* text = jsc_value_to_string(value);
    // The text is freed right after, so the send function must be done with it when it returns.
    send_(BrowserMessage::Script, text);
    g_free(text);
}

void OffscreenPage::postToPage(const std::string& text)
{
    // A GVariant string must be valid UTF-8, so other text is dropped.
    if (!g_utf8_validate(text.c_str(), static_cast<gssize>(text.size()), nullptr))
        return;
    GVariantDict arguments;
    g_variant_dict_init(&arguments, nullptr);
    // The key becomes the name of the variable that kDeliverScript reads.
    g_variant_dict_insert(&arguments, "text", "s", text.c_str());
    webkit_web_view_call_async_javascript_function(
        view_, kDeliverScript, -1, g_variant_dict_end(&arguments), nullptr, nullptr, nullptr,
        +[](GObject* view, GAsyncResult* result, gpointer) {
            // A page that is gone, or that throws from its listener, is no matter of the game's.
            if (JSCValue* value =
                    webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, nullptr))
                g_object_unref(value);
        },
        nullptr);
}

// Notes that the picture is out of date and keeps at most one timer running. While a frame is
// untaken only the note is made, and frameTaken acts on it.
void OffscreenPage::onDamage()
{
    frameDue_ = true;
    if (frameScheduled_ || frameUntaken_)
        return;
    frameScheduled_ = true;
    g_timeout_add(
        kFrameMillis,
        +[](gpointer data) -> gboolean {
            auto* page = static_cast<OffscreenPage*>(data);
            // Cleared before sendFrame, which may call onDamage to try again; with the mark still
            // set, no new timer would start.
            page->frameScheduled_ = false;
            page->sendFrame();
            return G_SOURCE_REMOVE;
        },
        this);
}

void OffscreenPage::sendFrame()
{
    if (!frameDue_ || frameUntaken_)
        return;
    // After a resize the view is drawn once it has taken its new size.
    GtkWidget* view = GTK_WIDGET(view_);
    if (gtk_widget_get_allocated_width(view) != width_ || gtk_widget_get_allocated_height(view) != height_) {
        return onDamage();
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    cairo_t* cairo = cairo_create(surface);
    gtk_widget_draw(GTK_WIDGET(view_), cairo);
    cairo_destroy(cairo);
    cairo_surface_flush(surface);
    // Damage from here on belongs to the next picture, which has to wait for FrameTaken.
    frameDue_ = false;
    frameUntaken_ = true;
    send_(BrowserMessage::Frame,
          BrowserBody().add(int32_t{width_}).add(int32_t{height_}).add(rgbaRows(surface, width_, height_)).bytes());
    cairo_surface_destroy(surface);
}

// If damage came while the game held the last frame, the next one follows after the usual wait;
// otherwise nothing is sent until the page changes.
void OffscreenPage::frameTaken()
{
    frameUntaken_ = false;
    if (frameDue_)
        onDamage();
}
