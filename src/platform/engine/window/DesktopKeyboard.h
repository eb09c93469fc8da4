#pragma once

#include <set>

namespace ax {

/// The keyboard as the X11 server holds it, which GLFW forgets for a window that loses the focus.
namespace desktop_keyboard {

struct HeldKeys
{
    /// As GLFW numbers them.
    std::set<int> scancodes;
    bool numLock = false;
};

/// The keys held down now; none when the window system is not X11.
HeldKeys held();

} // namespace desktop_keyboard
} // namespace ax
