/*
 * Turns an event into a list of listeners, ordered from front to back, and calls them until one
 * stops it. A touch searches the scene only when it begins: listeners that take the press enter
 * themselves in `touchClaimants_`, and the moves and the end go to them alone. The last press is
 * remembered, so that a quick second one reaches only what took the first. Callbacks may change
 * listeners and nodes, so calls run over separate lists and `deliver` checks each listener again
 * just before its turn.
 */
#include "platform/engine/scene/EventDispatcher.h"

#include "platform/engine/base/Clock.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"

#include <algorithm>
#include <iterator>

namespace ax {
namespace {

bool holds(const Vector<EventListener*>& listeners, const EventListener* listener)
{
    return std::ranges::any_of(listeners, [listener](const EventListener* other) { return other == listener; });
}

} // namespace

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node)
{
    // A listener has one registration at a time; adding it again, even to another node, changes
    // nothing until it is removed.
    if (!listener || !node || listener->registered_)
        return;
    listener->registered_ = true;
    listener->node_ = node;
    node->listeners_.emplace_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority)
{
    if (!listener || listener->registered_)
        return;
    listener->registered_ = true;
    listener->fixedPriority_ = priority;
    // The place is before the first higher priority, so equal ones keep the order of adding: a new
    // 0 among -1, 0 and 5 lands between 0 and 5.
    const auto place = std::ranges::find_if(
        fixedListeners_, [priority](const EventListener* other) { return other->fixedPriority_ > priority; });
    fixedListeners_.emplace(place, listener);
}

void EventDispatcher::removeEventListener(EventListener* listener)
{
    if (!listener || !listener->registered_)
        return;
    // The lists may hold the last references, and the listener's fields are still written after
    // the erasing.
    const RefPtr<EventListener> held = listener;
    const auto isIt = [listener](const EventListener* other) { return other == listener; };
    std::erase_if(listener->node_ ? listener->node_->listeners_ : fixedListeners_, isIt);
    // A removed listener loses its claim without a Cancelled call.
    std::erase_if(touchClaimants_, isIt);
    listener->registered_ = false;
    listener->node_ = nullptr;
}

void EventDispatcher::setEnabled(bool enabled)
{
    // Cancelled before the flag changes, so events that the callbacks dispatch still go out.
    if (!enabled)
        cancelTouch();
    enabled_ = enabled;
}

void EventDispatcher::reset()
{
    // A copy, since each removal erases from the list itself.
    for (EventListener* listener : Vector<EventListener*>(fixedListeners_))
        removeEventListener(listener);
    touchClaimants_.clear();
    lastPress_.reset();
    enabled_ = true;
}

void EventDispatcher::dispatchCustomEvent(std::string_view name, void* userData)
{
    EventCustom event(name, userData);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchEvent(Event* event)
{
    if (!enabled_)
        return;
    if (auto* touch = dynamic_cast<EventTouch*>(event))
        dispatchTouch(*touch);
    else
        deliver(*event, listenersFor(*event));
}

void EventDispatcher::dispatchTouch(EventTouch& event)
{
    // A press ends a touch that is still under way. This comes before `lastTouch_` is overwritten,
    // so the cancelled listeners see the old location.
    if (event.getPhase() == EventTouch::Phase::Began)
        cancelTouch();
    // Copied because a later cancel needs a touch when the sender's may be gone.
    lastTouch_ = *event.getTouch();
    switch (event.getPhase()) {
    case EventTouch::Phase::Began: {
        Press press{
            .millis = Clock::monotonicMillis(), .location = lastTouch_.getLocation(), .present = listenersFor(event)};
        // `lastPress_` is still the press before this one, and each press replaces it. Presses at
        // 0, 300 and 600 ms in one spot therefore all continue one another, as each gap is 300.
        if (continuesDoubleClick(press.location))
            deliverRepeatedPress(event, press.present);
        else
            deliver(event, press.present);
        press.claimants = touchClaimants_;
        lastPress_ = std::move(press);
        return;
    }
    case EventTouch::Phase::Moved:
        return deliver(event, Vector<EventListener*>(touchClaimants_));
    case EventTouch::Phase::Ended:
    case EventTouch::Phase::Cancelled:
        // The claims are taken out before the calls, so a callback that cancels the touch does not
        // reach the same listeners twice.
        return deliver(event, std::exchange(touchClaimants_, {}));
    }
}

void EventDispatcher::cancelTouch()
{
    EventTouch event(EventTouch::Phase::Cancelled, &lastTouch_);
    deliver(event, std::exchange(touchClaimants_, {}));
}

bool EventDispatcher::continuesDoubleClick(Vec2 location) const
{
    // Both limits are inclusive: 400 ms and 6 units still count, 401 ms does not.
    return lastPress_ && isWithinDoubleClickTime(Clock::monotonicMillis() - lastPress_->millis) &&
           location.distance(lastPress_->location) <= kDoubleClickDistance;
}

void EventDispatcher::deliverRepeatedPress(EventTouch& event, const Vector<EventListener*>& listeners)
{
    // A copy, as a listener may dispatch a press of its own.
    const Press before = *lastPress_;
    for (EventListener* listener : listeners) {
        // What has come in since stands in front of what took the first press.
        if (!holds(before.present, listener))
            return;
        // If A and B were there for the first press and only B took it, A is skipped and B is
        // asked again. B has to claim this press anew to get its moves and its end.
        if (!holds(before.claimants, listener))
            continue;
        deliver(event, Vector<EventListener*>{RefPtr<EventListener>(listener)});
        if (event.isStopped())
            return;
    }
}

void EventDispatcher::cancelTouchWithin(const Node& node)
{
    cancelTouchFor(node, true);
}

void EventDispatcher::cancelTouchOutside(const Node& node)
{
    cancelTouchFor(node, false);
}

void EventDispatcher::cancelTouchFor(const Node& node, bool within)
{
    // Climbs from the listener's node to the root, and the given node counts as within itself. A
    // listener of fixed priority has no node, so `cancelTouchOutside` cancels it and
    // `cancelTouchWithin` leaves it alone.
    const auto isCancelled = [&node, within](const EventListener* listener) {
        for (const Node* at = listener->node_; at; at = at->getParent()) {
            if (at == &node)
                return within;
        }
        return !within;
    };
    Vector<EventListener*> cancelled;
    std::ranges::copy_if(touchClaimants_, std::back_inserter(cancelled), isCancelled);
    if (cancelled.empty())
        return;
    // The claims go before the calls, so the release no longer reaches these listeners.
    std::erase_if(touchClaimants_, isCancelled);
    EventTouch event(EventTouch::Phase::Cancelled, &lastTouch_);
    deliver(event, cancelled);
}

Vector<EventListener*> EventDispatcher::listenersFor(const Event& event) const
{
    Vector<EventListener*> listeners;
    // Priority 0 belongs to the late group: of -5, 0 and 3, only -5 comes before the nodes.
    const auto collectFixed = [&](bool early) {
        for (EventListener* listener : fixedListeners_) {
            if ((listener->fixedPriority_ < 0) == early && listener->listensTo(event))
                listeners.emplace_back(listener);
        }
    };

    collectFixed(true);
    const Director* director = Director::getInstance();
    if (const Node* overlay = director->getNotificationNode())
        collect(*overlay, event, listeners);
    if (const Node* scene = director->getRunningScene())
        collect(*scene, event, listeners);
    collectFixed(false);
    return listeners;
}

void EventDispatcher::collect(const Node& node, const Event& event, Vector<EventListener*>& listeners)
{
    // Walks the children backwards, one side of the node at a time. With children held in the
    // z-order -1, 0, 2, the listeners come from 2, 0, the node itself and then -1.
    const auto collectSide = [&](const Vector<Node*>& children, bool behind) {
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (((*child)->getLocalZOrder() < 0) == behind)
                collect(**child, event, listeners);
        }
    };

    collectSide(node.getChildren(), false);
    collectSide(node.getProtectedChildren(), false);
    for (EventListener* listener : node.listeners_) {
        if (listener->listensTo(event))
            listeners.emplace_back(listener);
    }
    collectSide(node.getProtectedChildren(), true);
    collectSide(node.getChildren(), true);
}

void EventDispatcher::deliver(Event& event, const Vector<EventListener*>& listeners)
{
    for (EventListener* listener : listeners) {
        // Held through the call, as the callback may remove the node. The checks below belong here
        // and not in `listenersFor`, because an earlier callback may have removed or disabled this
        // listener or paused its node.
        const RefPtr<Node> node = listener->node_;
        if (!listener->registered_ || !listener->enabled_ || (node && node->isPaused()))
            continue;
        event.currentTarget_ = node;
        listener->handle(event);
        if (event.isStopped())
            return;
    }
}

} // namespace ax
