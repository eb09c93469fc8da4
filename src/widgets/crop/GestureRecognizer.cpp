/*
 * Passes the touches that begin inside the node to the handlers that a subclass supplies. The
 * listener is set up at construction, and a touch that hitTest refuses brings no further calls.
 * Until setContentSize is called from outside, update copies the parent's size.
 */
#include "widgets/crop/GestureRecognizer.h"

#include "platform/engine/scene/EventDispatcher.h"
#include "platform/engine/scene/EventListener.h"

namespace ax {

GestureRecognizer::GestureRecognizer()
{
    addTouchListener();
    scheduleUpdate();
}

void GestureRecognizer::setContentSize(const Size& size)
{
    followsParent_ = false;
    Node::setContentSize(size);
}

void GestureRecognizer::update(float)
{
    // Node's own setContentSize is called, as the override would clear followsParent_ and end the
    // following.
    if (followsParent_ && getParent())
        Node::setContentSize(getParent()->getContentSize());
}

void GestureRecognizer::addTouchListener()
{
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch* touch, Event*) {
        if (!hitTest(touch->getLocation()))
            return false;
        handleTouchBegan(*touch);
        return true;
    };
    listener->onTouchMoved = [this](Touch* touch, Event*) { handleTouchMoved(*touch); };
    listener->onTouchEnded = [this](Touch* touch, Event*) { handleTouchEnded(*touch); };
    listener->onTouchCancelled = [this](Touch* touch, Event*) { handleTouchCancelled(*touch); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

} // namespace ax
