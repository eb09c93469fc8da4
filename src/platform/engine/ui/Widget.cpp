#include "platform/engine/ui/Widget.h"

#include "platform/engine/render/ClippingNode.h"
#include "platform/engine/scene/EventDispatcher.h"
#include "platform/engine/ui/ScrollView.h"

namespace ax::ui {
namespace {

constexpr auto kEnableKey = "Widget.enable";
constexpr auto kUnhighlightKey = "Widget.unhighlight";
constexpr float kSimulatedPressSeconds = 0.1f;

/// Calls a copy, since the callback may replace itself.
template <class Callback, class... Args>
void callIfSet(Callback callback, Args... args)
{
    if (callback)
        callback(args...);
}

} // namespace

Widget* Widget::create()
{
    return createObject<Widget>();
}

Widget::Widget()
{
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

void Widget::setEnabled(bool enabled)
{
    unschedule(kEnableKey);
    pausing_ = false;
    enabled_ = enabled;
    setBright(enabled);
}

void Widget::setEnabledDelayed(bool enabled, float seconds)
{
    setEnabled(seconds > 0 ? !enabled : enabled);
    pausing_ = seconds > 0 && enabled;
    if (seconds > 0)
        scheduleOnce([this, enabled](float) { setEnabled(enabled); }, seconds, kEnableKey);
}

void Widget::setBright(bool bright)
{
    if (std::exchange(bright_, bright) != bright)
        updateLook();
}

void Widget::setHighlighted(bool highlighted)
{
    if (std::exchange(highlighted_, highlighted) != highlighted)
        updateLook();
}

void Widget::updateLook()
{
    if (!bright_)
        onPressStateChangedToDisabled();
    else if (highlighted_)
        onPressStateChangedToPressed();
    else
        onPressStateChangedToNormal();
}

void Widget::setInert(bool inert)
{
    inert_ = inert;
    if (inert)
        setHighlighted(false);
}

void Widget::setTouchEnabled(bool enabled)
{
    if (enabled == isTouchEnabled())
        return;
    EventDispatcher* dispatcher = getEventDispatcher();
    if (!enabled) {
        dispatcher->removeEventListener(std::exchange(touchListener_, nullptr));
        dispatcher->removeEventListener(std::exchange(mouseListener_, nullptr));
        setHighlighted(false);
        return;
    }

    auto* touches = EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(touch->getLocation()); };
    touches->onTouchMoved = [this](Touch* touch, Event*) { onTouchMoved(touch->getLocation()); };
    touches->onTouchEnded = [this](Touch* touch, Event*) { onTouchEnded(touch->getLocation(), false); };
    touches->onTouchCancelled = [this](Touch* touch, Event*) { onTouchEnded(touch->getLocation(), true); };
    dispatcher->addEventListenerWithSceneGraphPriority(touchListener_ = touches, this);

    auto* mouse = EventListenerMouse::create();
    mouse->onMouseMove = [this](EventMouse* event) { onMouseMoved(event->getLocation()); };
    dispatcher->addEventListenerWithSceneGraphPriority(mouseListener_ = mouse, this);
}

void Widget::simulateClick()
{
    const RefPtr<Widget> self(this);
    setHighlighted(true);
    scheduleOnce([this](float) { setHighlighted(false); }, kSimulatedPressSeconds, kUnhighlightKey);
    releaseUpEvent();
}

void Widget::onExit()
{
    setHighlighted(false);
    Node::onExit();
}

bool Widget::isOutOfView(Vec2 location) const
{
    for (const Node* node = getParent(); node; node = node->getParent()) {
        if (dynamic_cast<const extension::ScrollView*>(node) && !node->hitTest(location))
            return true;
        if (const auto* clipping = dynamic_cast<const ClippingNode*>(node); clipping && clipping->clipsAway(location))
            return true;
    }
    return false;
}

bool Widget::onTouchBegan(Vec2 location)
{
    if (!isVisible(true) || !isTouchInside(location) || isOutOfView(location))
        return false;
    // Held, it shows nothing, and its end is no click.
    takenOnly_ = inert_ || pausing_;
    if (takenOnly_)
        return true;
    if (!enabled_)
        return false;
    const RefPtr<Widget> self(this);
    touchLocation_ = location;
    pressedBox_ = getNodeToWorldTransform().apply(Rect(Vec2::ZERO, getContentSize()));
    unschedule(kUnhighlightKey);
    setHighlighted(true);
    pushDownEvent();
    return true;
}

void Widget::onTouchMoved(Vec2 location)
{
    const RefPtr<Widget> self(this);
    touchLocation_ = location;
    setHighlighted(enabled_ && !inert_ && !takenOnly_ &&
                   (isTouchInside(location) || pressedBox_.containsPoint(location)));
    if (enabled_ && !takenOnly_)
        moveEvent();
}

void Widget::onTouchEnded(Vec2 location, bool cancelled)
{
    const RefPtr<Widget> self(this);
    touchLocation_ = location;
    const bool isClick = highlighted_ && !cancelled && enabled_ && !inert_ && isVisible(true);
    setHighlighted(false);
    if (std::exchange(takenOnly_, false))
        return;
    if (isClick)
        releaseUpEvent();
    else if (cancelled)
        abandonEvent();
    else
        cancelUpEvent();
}

void Widget::onMouseMoved(Vec2 location)
{
    const RefPtr<Widget> self(this);
    callIfSet(mouseOverCallback_, this, getBoundingRect(true).containsPoint(location), location);
}

void Widget::pushDownEvent()
{
    callIfSet(touchCallback_, this, TouchEventType::BEGAN);
}

void Widget::moveEvent()
{
    callIfSet(touchCallback_, this, TouchEventType::MOVED);
}

void Widget::releaseUpEvent()
{
    callIfSet(touchCallback_, this, TouchEventType::ENDED);
    callIfSet(clickCallback_, this);
}

void Widget::cancelUpEvent()
{
    callIfSet(touchCallback_, this, TouchEventType::CANCELED);
}

} // namespace ax::ui
