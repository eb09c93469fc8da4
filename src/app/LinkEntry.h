#pragma once

#include "platform/engine/base/Geometry.h"

#include <cstdint>
#include <string>

/// A picture button that the server places in one of the scenes.
struct LinkEntry
{
    /// Any other number opens the link in the browser.
    enum class Kind : uint8_t { MessageBox = 1, FeaturedPage = 2 };

    uint8_t sceneId = 0;
    Kind kind{};
    std::string pictureUrl;
    std::string linkUrl;
    std::string text;
    ax::Vec2 position;
    ax::Size size;
};
