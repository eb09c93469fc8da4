#pragma once

#include "platform/engine/scene/Node.h"

namespace ax {

/// Shows itself and its children only inside a rectangle of its own space. It is cheaper than a `ClippingNode`, but
/// when it is turned it clips to the upright box around the rectangle.
class ClippingRectangleNode : public Node
{
public:
    static ClippingRectangleNode* create() { return createObject<ClippingRectangleNode>(); }

    void setClippingRegion(const Rect& region) { region_ = region; }
    /// Until one is set, the region is the content, whatever its size.
    Rect getClippingRegion() const { return region_.value_or(Rect(Vec2::ZERO, getContentSize())); }

    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;

private:
    std::optional<Rect> region_;
};

} // namespace ax
