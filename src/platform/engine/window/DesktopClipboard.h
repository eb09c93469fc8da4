#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace ax {

/// The X11 clipboard seen past GLFW, which waits without end for a program that holds the clipboard to answer; one
/// that hangs or quits at the wrong moment would freeze the game at a paste.
namespace desktop_clipboard {

/// The window that holds the clipboard, 0 when none does; empty when the window system is not X11.
std::optional<unsigned long> owner();

/// The text that the holder of the clipboard gives, asked on a connection of its own; empty when it gives no text
/// or does not answer within `wait`.
std::string readFromOtherProgram(std::chrono::milliseconds wait);

} // namespace desktop_clipboard
} // namespace ax
