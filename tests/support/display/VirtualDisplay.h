#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

/// An X server of a test's own, for input that comes through a real window: no other test takes its focus or moves
/// its pointer. While it lives, DISPLAY names it, so make it before the window and destroy it afterwards.
class VirtualDisplay
{
public:
    /// Throws when the server does not start.
    explicit VirtualDisplay(int width = 1280, int height = 720);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// Starts xdotool with these arguments, such as {"mousemove", "10", "20", "click", "1"}, and returns at once,
    /// so that the window can take its events meanwhile. Waits for the previous one first.
    void startXdotool(const std::vector<std::string>& arguments);
    /// Whether that xdotool is still at work. Throws when it has failed.
    bool isXdotoolRunning() { return !reapXdotool(false); }

private:
    bool reapXdotool(bool wait);

    pid_t server_ = 0;
    pid_t xdotool_ = 0;
    std::optional<std::string> previousDisplay_;
};
