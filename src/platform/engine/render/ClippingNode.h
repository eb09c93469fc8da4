#pragma once

#include "platform/engine/scene/Node.h"

namespace ax {

/// Shows its children only where its stencil draws. The stencil is placed like a child but is not one, and is never
/// seen itself.
class ClippingNode : public Node
{
public:
    /// Without a stencil nothing is clipped.
    static ClippingNode* create(Node* stencil);

    /// Below 1, only the stencil's pixels with more alpha than this count; at 1, as at first, its whole shape does.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;

    /// Whether what the node clips away covers the world point, so that a touch there reaches none of its children.
    /// Only the stencil's content rectangle is asked, and a stencil without a size clips no touches.
    bool clipsAway(Vec2 worldPoint) const;

private:
    RefPtr<Node> stencil_;
    float alphaThreshold_ = 1;
};

} // namespace ax
