/*
 * Builds a clipping node whose stencil is a solid rectangle reaching from the origin to the given
 * size.
 */
#include "foundation/Clipping.h"

#include "platform/engine/render/DrawNode.h"

ax::ClippingNode* createClippingRect(const ax::Size& size)
{
    auto* stencil = ax::DrawNode::create();
    stencil->setContentSize(size);
    stencil->drawSolidRect({}, {size.width, size.height}, ax::Color4B::WHITE);
    return ax::ClippingNode::create(stencil);
}
