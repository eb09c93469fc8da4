#include "platform/engine/window/DesktopClipboard.h"

#include "platform/engine/base/Log.h"
#include "platform/engine/text/Utf8.h"

#include <GLFW/glfw3.h>
#define GLFW_EXPOSE_NATIVE_X11
#include <GLFW/glfw3native.h>
#include <X11/Xatom.h>
#include <poll.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace ax::desktop_clipboard {
namespace {

using Clock = std::chrono::steady_clock;

struct DisplayCloser
{
    void operator()(Display* display) const { XCloseDisplay(display); }
};

/// Takes the window's next event of this type, reading the connection until the deadline.
bool awaitEvent(Display* display, ::Window window, int type, Clock::time_point deadline, XEvent& event)
{
    while (!XCheckTypedWindowEvent(display, window, type, &event)) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd connection{.fd = ConnectionNumber(display), .events = POLLIN, .revents = 0};
        poll(&connection, 1, int(left.count()));
    }
    return true;
}

/// Each Latin-1 byte is the code point of the same number.
std::string latin1ToUtf8(const std::string& latin1)
{
    std::u32string points(latin1.size(), U'\0');
    std::ranges::transform(latin1, points.begin(), [](unsigned char c) { return char32_t{c}; });
    return encodeUtf8(points);
}

/// The text that a conversion left in the property, which it removes; empty for one that is not text of 8-bit
/// units, or that comes in pieces (a transfer far longer than any box of the game takes).
std::string takeProperty(Display* display, ::Window window, Atom property)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, LONG_MAX / 4, True, AnyPropertyType, &type, &format, &count,
                           &after, &data) != Success)
        return {};
    std::string text;
    if (format == 8 && type != XInternAtom(display, "INCR", False))
        text.assign(reinterpret_cast<const char*>(data), count);
    if (data)
        XFree(data);
    return text;
}

} // namespace

std::optional<unsigned long> owner()
{
    Display* display = glfwGetX11Display();
    if (!display)
        return std::nullopt;
    return XGetSelectionOwner(display, XInternAtom(display, "CLIPBOARD", False));
}

std::string readFromOtherProgram(std::chrono::milliseconds wait)
{
    const std::unique_ptr<Display, DisplayCloser> connection(XOpenDisplay(nullptr));
    Display* display = connection.get();
    if (!display)
        return {};
    const ::Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom property = XInternAtom(display, "ZELOMAR_PASTE", False);
    const auto deadline = Clock::now() + wait;
    // Older programs offer only Latin-1.
    for (const Atom target : {utf8, Atom(XA_STRING)}) {
        XConvertSelection(display, clipboard, target, property, window, CurrentTime);
        XEvent notification;
        if (!awaitEvent(display, window, SelectionNotify, deadline, notification)) {
            logWarning("The program that holds the clipboard did not answer");
            return {};
        }
        if (notification.xselection.property == None)
            continue;
        const std::string text = takeProperty(display, window, property);
        return target == utf8 ? text : latin1ToUtf8(text);
    }
    return {};
}

} // namespace ax::desktop_clipboard
