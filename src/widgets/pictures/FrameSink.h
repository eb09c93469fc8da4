#pragma once

#include "platform/engine/base/Color.h"

#include <cstdint>
#include <optional>
#include <span>

/// What an animated file says about itself.
struct AnimationHeader
{
    int64_t width = 0;
    int64_t height = 0;
    int64_t frameCount = 0;
    /// How often the file wants to be played, where that counts; 0 for ever.
    std::optional<int64_t> plays;
    /// Whether `plays` also beats a count that the node's creator chose.
    bool playsWin = false;
    ax::Color4B background;
};

/// Takes what a decoder makes of an animated file. A decoder stops as soon as it is answered false.
class FrameSink
{
public:
    virtual ~FrameSink() = default;

    /// Comes before the decoder allocates its canvas, so that an impossible size can be refused.
    virtual bool begin(const AnimationHeader& header) = 0;
    /// The whole canvas as RGBA8 with straight alpha, top row first, and the seconds for which it is shown.
    virtual bool addFrame(std::span<const uint8_t> canvas, float delay) = 0;
};
