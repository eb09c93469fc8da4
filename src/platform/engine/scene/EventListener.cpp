/*
 * Connects the dispatcher to the callbacks of each kind of listener. `listensTo` picks the events
 * a listener wants, and `handle` casts the event to that type without a check and calls the
 * callback for its phase or kind. The casts therefore rely on `listensTo` having accepted the
 * event first. An unset callback is passed over.
 */
#include "platform/engine/scene/EventListener.h"

#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/EventDispatcher.h"

namespace ax {
namespace {

/// Takes a copy, since a callback may replace itself.
template <class Callback, class... Args>
void call(Callback callback, Args... args)
{
    if (callback)
        callback(args...);
}

template <class Kind>
bool is(const Event& event)
{
    return dynamic_cast<const Kind*>(&event) != nullptr;
}

} // namespace

bool EventListenerTouchOneByOne::listensTo(const Event& event) const
{
    return is<EventTouch>(event);
}

void EventListenerTouchOneByOne::handle(Event& event)
{
    const auto& touchEvent = static_cast<EventTouch&>(event);
    Touch* touch = touchEvent.getTouch();
    switch (touchEvent.getPhase()) {
    case EventTouch::Phase::Began:
        // Only a callback that returns true claims the touch. Without `onTouchBegan` the listener
        // gets no moves, end or cancel either.
        if (const auto began = onTouchBegan; began && began(touch, &event)) {
            Director::getInstance()->getEventDispatcher()->touchClaimants_.emplace_back(this);
            // A listener that does not swallow lets those behind it claim the same touch too, so
            // there may be several claimants.
            if (swallows_)
                event.stopPropagation();
        }
        break;
    case EventTouch::Phase::Moved:
        call(onTouchMoved, touch, &event);
        break;
    case EventTouch::Phase::Ended:
        call(onTouchEnded, touch, &event);
        break;
    case EventTouch::Phase::Cancelled:
        call(onTouchCancelled, touch, &event);
        break;
    }
}

bool EventListenerMouse::listensTo(const Event& event) const
{
    return is<EventMouse>(event);
}

void EventListenerMouse::handle(Event& event)
{
    auto& mouse = static_cast<EventMouse&>(event);
    call(mouse.getKind() == EventMouse::Kind::Move ? onMouseMove : onMouseScroll, &mouse);
}

bool EventListenerKeyboard::listensTo(const Event& event) const
{
    // Typed text is a separate event type, but it comes to the same listener as the keys.
    return is<EventKeyboard>(event) || is<EventText>(event);
}

void EventListenerKeyboard::handle(Event& event)
{
    // Text has to be sorted out first, since the cast below holds only for key events.
    if (is<EventText>(event))
        return call(onText, static_cast<EventText*>(&event));

    auto& key = static_cast<EventKeyboard&>(event);
    switch (key.getPhase()) {
    case EventKeyboard::Phase::Pressed:
        return call(onKeyPressed, key.getKeyCode(), &key);
    case EventKeyboard::Phase::Repeated:
        return call(onKeyRepeated, key.getKeyCode(), &key);
    case EventKeyboard::Phase::Released:
        return call(onKeyReleased, key.getKeyCode(), &key);
    }
}

EventListenerCustom* EventListenerCustom::create(std::string_view eventName, Callback callback)
{
    // The listener is autoreleased: unless it is registered or held elsewhere, it goes when the
    // pool is drained.
    auto* listener = autoreleased(new EventListenerCustom);
    listener->eventName_ = eventName;
    listener->callback_ = std::move(callback);
    return listener;
}

bool EventListenerCustom::listensTo(const Event& event) const
{
    const auto* custom = dynamic_cast<const EventCustom*>(&event);
    // Names must match exactly, including case.
    return custom && custom->getEventName() == eventName_;
}

void EventListenerCustom::handle(Event& event)
{
    call(callback_, static_cast<EventCustom*>(&event));
}

} // namespace ax
