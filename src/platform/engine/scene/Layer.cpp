/*
 * Builds a node that takes the director's window size once, when constructed, and scales and turns
 * about its middle.
 */
#include "platform/engine/scene/Layer.h"

#include "platform/engine/scene/Director.h"

namespace ax {

Layer* Layer::create()
{
    return autoreleased(new Layer);
}

Layer::Layer()
{
    setContentSize(Director::getInstance()->getWinSize());
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setIgnoreAnchorPointForPosition(true);
    setCascadeColorEnabled(false);
    setCascadeOpacityEnabled(false);
}

} // namespace ax
