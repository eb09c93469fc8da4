/*
 * Draws a node and its children between the push and the pop of a scissor rectangle, which have to
 * stay paired; an invisible node does neither.
 */
#include "platform/engine/render/ClippingRectangleNode.h"

#include "platform/engine/render/Renderer.h"

namespace ax {

void ClippingRectangleNode::visit(Renderer& renderer, const AffineTransform& parentTransform)
{
    if (!isVisible())
        return;
    const AffineTransform transform = parentTransform * getNodeToParentTransform();
    renderer.pushScissor(transform.apply(getClippingRegion()));
    visitContent(renderer, transform);
    renderer.popScissor();
}

} // namespace ax
