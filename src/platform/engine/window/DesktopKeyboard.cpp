#include "platform/engine/window/DesktopKeyboard.h"

#include <GLFW/glfw3.h>
#define GLFW_EXPOSE_NATIVE_X11
#include <GLFW/glfw3native.h>

#include <array>

namespace ax::desktop_keyboard {

HeldKeys held()
{
    Display* display = glfwGetX11Display();
    if (!display)
        return {};
    // One bit for each of the 256 key codes, which are GLFW's scan codes on X11.
    std::array<char, 32> bits{};
    XQueryKeymap(display, bits.data());
    HeldKeys keys;
    for (int code = 0; code < int(bits.size()) * 8; ++code) {
        if ((static_cast<unsigned char>(bits[code / 8]) >> (code % 8) & 1) != 0)
            keys.scancodes.insert(code);
    }
    // GLFW reads Num Lock from the same modifier in the state of a key's event.
    ::Window root = 0;
    ::Window child = 0;
    int x = 0;
    int y = 0;
    unsigned mask = 0;
    if (XQueryPointer(display, DefaultRootWindow(display), &root, &child, &x, &y, &x, &y, &mask))
        keys.numLock = (mask & Mod2Mask) != 0;
    return keys;
}

} // namespace ax::desktop_keyboard
