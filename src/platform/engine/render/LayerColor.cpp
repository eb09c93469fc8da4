/*
 * Draws a rectangle over the content size in the layer's displayed colour and opacity, or in a
 * fixed grey while the grey look is on.
 */
#include "platform/engine/render/LayerColor.h"

#include "platform/engine/render/Renderer.h"

namespace ax {

namespace {

constexpr Color3B kGrey{88, 88, 88};

} // namespace

LayerColor* LayerColor::create(Color4B color)
{
    LayerColor* layer = autoreleased(new LayerColor);
    layer->setColor(Color3B(color));
    layer->setOpacity(color.a);
    return layer;
}

void LayerColor::setGrey(bool grey, bool cascade)
{
    // Acts only on a change and before the base class is told, so that a repeated call does not
    // overwrite the remembered colour.
    if (grey != isGrey())
        showGrey(grey);
    Layer::setGrey(grey, cascade);
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& transform)
{
    renderer.drawQuad(getQuad(), transform, {});
}

void LayerColor::showGrey(bool grey)
{
    if (grey)
        colorBeforeGrey_ = getColor();
    else
        setColor(colorBeforeGrey_);
}

Quad LayerColor::getQuad() const
{
    // Grey replaces only the colour; the displayed opacity still applies.
    const Color4B color(isGrey() ? kGrey : getDisplayedColor(), getDisplayedOpacity());
    return Quad::of({Vec2::ZERO, getContentSize()}, color);
}

} // namespace ax
