/*
 * Computes a colour for each corner of the layer's quad and leaves the shading between them to the
 * GPU. The start colour is kept as the layer's own colour, while the end colour is held
 * separately.
 */
#include "platform/engine/render/LayerGradient.h"

#include <cmath>

namespace ax {

namespace {

constexpr Color3B kDarkGrey{44, 44, 44};
constexpr Color3B kLightGrey{88, 88, 88};

Color4B mix(Color4B from, Color4B to, float share)
{
    const auto channel = [share](float a, float b) {
        return static_cast<uint8_t>(std::lround(std::lerp(a, b, share)));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

} // namespace

LayerGradient::LayerGradient(Color4B start, Color4B end, Vec2 along)
    : start_(start), end_(end), shownEnd_(end), along_(along)
{
    setColor(Color3B(start));
}

LayerGradient* LayerGradient::create(Color4B start, Color4B end, Vec2 along)
{
    return autoreleased(new LayerGradient(start, end, along));
}

// Replaces the base version without calling it, since `start_` and `end_` keep the true colours.
// The greys follow the direction of the gradient: black to white shows as 44 to 88, white to black
// as 88 to 44.
void LayerGradient::showGrey(bool grey)
{
    const Color3B start(start_);
    const Color3B end(end_);
    const bool brightens = start.packed() < end.packed();
    setColor(grey ? (brightens ? kDarkGrey : kLightGrey) : start);
    shownEnd_ = grey ? (brightens ? kLightGrey : kDarkGrey) : end;
}

Quad LayerGradient::getQuad() const
{
    const Color4B start(getDisplayedColor(), scaleChannel(start_.a, getDisplayedOpacity()));
    const Color4B end(shownEnd_, scaleChannel(end_.a, getDisplayedOpacity()));
    // The largest value the dot product below can have at a corner, so shares run from 0 to 1
    // whatever the length of `along_`. For (1, 1) it is 2: bottom left gets 0, bottom right (1 + 0
    // / 2) / 2 = 0.5 and top right 1. A zero vector gives the start colour everywhere.
    const float reach = std::abs(along_.x) + std::abs(along_.y);
    const auto colorAt = [&](float x, float y) {
        return reach > 0 ? mix(start, end, (1 + (x * along_.x + y * along_.y) / reach) / 2) : start;
    };

    Quad quad = LayerColor::getQuad();
    quad.bottomLeft.color = colorAt(-1, -1);
    quad.bottomRight.color = colorAt(1, -1);
    quad.topLeft.color = colorAt(-1, 1);
    quad.topRight.color = colorAt(1, 1);
    return quad;
}

} // namespace ax
