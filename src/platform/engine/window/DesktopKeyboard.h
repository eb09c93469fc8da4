#pragma once

#include <set>

namespace ax {

/// The keyboard as the X11 server holds it, which GLFW forgets for a window that loses the focus.
namespace desktop_keyboard {

/// The scan codes of the keys held down now, as GLFW numbers them; none when the window system is not X11.
std::set<int> heldScancodes();

} // namespace desktop_keyboard
} // namespace ax
