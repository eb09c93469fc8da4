#pragma once

#include "platform/engine/base/Color.h"

#include <string>

/// One message of the news ticker.
struct MarqueeMessage
{
    static constexpr int kForever = -1;

    ax::Color4B color = ax::Color4B::GREEN;
    /// How many more times it is shown; 0 or less never runs out.
    int repeat = kForever;
    int shown = 0;
    /// Plain text or rich-text markup.
    std::string text;
    std::string link;
};
