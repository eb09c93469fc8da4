#pragma once

#include "platform/engine/base/RefPtr.h"

#include <string>

namespace ax {

class Label;
class Renderer;

/// The figures that tell how the frames go: frames per second, milliseconds per frame and draw calls, in the bottom
/// left corner of the design, above everything else. They are taken over half a second at a time.
class StatsOverlay
{
public:
    StatsOverlay();
    ~StatsOverlay();

    /// Each frame's time, from the director's update.
    void countFrame(float seconds);
    /// Draws the figures over the frame.
    void draw(Renderer& renderer);
    /// The draw calls of the frame that has just been shown, its own among them.
    void noteDrawCalls(int count) { drawCalls_ = count; }
    /// What it shows; empty before the first half second has passed.
    const std::string& text() const { return text_; }

private:
    RefPtr<Label> label_;
    std::string text_;
    float seconds_ = 0;
    int frames_ = 0;
    int drawCalls_ = 0;
};

} // namespace ax
