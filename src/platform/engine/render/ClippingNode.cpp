/*
 * Draws a node's children through the shape of a stencil node, and tells for a touch whether it
 * falls outside that stencil's rectangle.
 */
#include "platform/engine/render/ClippingNode.h"

#include "platform/engine/render/Renderer.h"

namespace ax {

ClippingNode* ClippingNode::create(Node* stencil)
{
    ClippingNode* node = createObject<ClippingNode>();
    node->stencil_ = stencil;
    return node;
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentTransform)
{
    if (!stencil_ || !isVisible()) {
        Node::visit(renderer, parentTransform);
        return;
    }
    const AffineTransform transform = parentTransform * getNodeToParentTransform();
    renderer.drawClipped([&] { stencil_->visit(renderer, transform); }, [&] { visitContent(renderer, transform); },
                         {.alphaThreshold = alphaThreshold_});
}

bool ClippingNode::clipsAway(Vec2 worldPoint) const
{
    const Size size = stencil_ ? stencil_->getContentSize() : Size();
    if (size.width <= 0 || size.height <= 0)
        return false;
    // The point is taken back into the stencil's own space, so the test also holds for a turned
    // stencil. Without an inverse, as at scale 0, every point is clipped away.
    const auto inverse = (getNodeToWorldTransform() * stencil_->getNodeToParentTransform()).inverse();
    return !inverse || !Rect(Vec2::ZERO, size).containsPoint(inverse->apply(worldPoint));
}

} // namespace ax
