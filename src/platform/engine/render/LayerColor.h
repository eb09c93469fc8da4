#pragma once

#include "platform/engine/render/Material.h"
#include "platform/engine/scene/Layer.h"

namespace ax {

/// A layer filled with its own colour and opacity.
class LayerColor : public Layer
{
public:
    static LayerColor* create(Color4B color);

    /// Leaving the grey look brings back the colour that the layer had when it began.
    void setGrey(bool grey, bool cascade) override;
    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    virtual void showGrey(bool grey);
    virtual Quad getQuad() const;

private:
    Color3B colorBeforeGrey_;
};

} // namespace ax
