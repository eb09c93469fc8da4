/*
 * Registers a swallowing touch listener that claims a touch if the node is enabled when the touch
 * begins.
 */
#include "widgets/CBlockNode.h"

#include "platform/engine/scene/EventDispatcher.h"

CBlockNode* CBlockNode::create(bool enabled)
{
    return ax::autoreleased(new CBlockNode(enabled));
}

CBlockNode::CBlockNode(bool enabled) : enabled_(enabled)
{
    auto* listener = ax::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](ax::Touch*, ax::Event*) {
        // The callback is copied first, so it may replace onTouched while it runs.
        if (const auto callback = onTouched; callback && enabled_)
            callback(this);
        // Read after the callback: if that switches the block off, this same touch goes on to what
        // lies behind.
        return enabled_;
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}
