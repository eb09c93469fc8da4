#pragma once

#include "platform/engine/render/Sprite.h"

namespace ax {

/// Uncovers a sprite's picture like the hand of a clock, clockwise from the top. It starts with the sprite's size and
/// anchored at its middle; another content size stretches the picture.
class ProgressTimer : public Node
{
public:
    /// Null without a sprite.
    static ProgressTimer* create(Sprite* sprite);

    /// From 0 to 100.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }

    void draw(Renderer& renderer, const AffineTransform& transform) override;

private:
    explicit ProgressTimer(Sprite* sprite);

    RefPtr<Sprite> sprite_;
    float percentage_ = 0;
};

} // namespace ax
