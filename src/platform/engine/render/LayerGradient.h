#pragma once

#include "platform/engine/render/LayerColor.h"

namespace ax {

/// A layer that shades from one colour to another, across its whole content. Its own colour is the start colour.
class LayerGradient : public LayerColor
{
public:
    /// `along` points from the start to the end: (0, 1) puts the start colour at the bottom.
    static LayerGradient* create(Color4B start, Color4B end, Vec2 along);

protected:
    void showGrey(bool grey) override;
    Quad getQuad() const override;

private:
    LayerGradient(Color4B start, Color4B end, Vec2 along);

    Color4B start_;
    Color4B end_;
    Color3B shownEnd_;
    Vec2 along_;
};

} // namespace ax
