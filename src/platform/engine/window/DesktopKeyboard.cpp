#include "platform/engine/window/DesktopKeyboard.h"

#include <GLFW/glfw3.h>
#define GLFW_EXPOSE_NATIVE_X11
#include <GLFW/glfw3native.h>

#include <array>

namespace ax::desktop_keyboard {

std::set<int> heldScancodes()
{
    Display* display = glfwGetX11Display();
    if (!display)
        return {};
    // One bit for each of the 256 key codes, which are GLFW's scan codes on X11.
    std::array<char, 32> bits{};
    XQueryKeymap(display, bits.data());
    std::set<int> held;
    for (int code = 0; code < int(bits.size()) * 8; ++code) {
        if ((static_cast<unsigned char>(bits[code / 8]) >> (code % 8) & 1) != 0)
            held.insert(code);
    }
    return held;
}

} // namespace ax::desktop_keyboard
