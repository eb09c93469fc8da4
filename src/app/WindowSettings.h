#pragma once

#include "platform/engine/base/Geometry.h"

#include <optional>
#include <string_view>

/// The window's size and mode, as the file "ZelKiv.conf" of the writable folder keeps them.
struct WindowSettings
{
    static constexpr ax::Size kMinimumSize{800, 450};

    /// Nothing when the file is missing or empty.
    static std::optional<WindowSettings> load();
    /// The size comes out at 16:9, and no smaller than the minimum.
    static WindowSettings parse(std::string_view text);
    /// Always as a window, never as full screen.
    static void save(ax::Size size);
    static void remove();

    ax::Size size{1280, 720};
    bool fullScreen = false;
};
