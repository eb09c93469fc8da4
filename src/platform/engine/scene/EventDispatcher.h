#pragma once

#include "platform/engine/base/Vector.h"
#include "platform/engine/scene/EventListener.h"

#include <cstdint>
#include <optional>

namespace ax {

/// Delivers events to listeners: first those of negative fixed priority, then those of the running nodes from the
/// front of the picture to the back (hidden nodes too, paused ones not), then those of positive priority.
/// A callback may add and remove listeners and nodes, its own included, and dispatch further events.
///
/// A press that follows the one before it within the double-click time and distance is the rest of a double click: it
/// reaches only what took that press, if that is still there and takes it, and otherwise nothing. A listener that has
/// come in front of it since ends the press there, and one that declined the first press passes it over.
class EventDispatcher
{
public:
    /// The whole game's: the desktop's double click is no faster.
    static constexpr int64_t kDoubleClickMillis = 400;
    /// Whether a press that follows another after that many milliseconds can be the rest of a double click.
    static constexpr bool isWithinDoubleClickTime(int64_t millis) { return millis <= kDoubleClickMillis; }
    /// How far, in design units, the second press of a double click may land from the first.
    static constexpr float kDoubleClickDistance = 6;

    /// The node holds the listener until it is removed or the node is destroyed.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    /// The dispatcher holds the listener until it is removed. Lower priorities come first.
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    /// Nothing happens for null or for a listener that is not registered.
    void removeEventListener(EventListener* listener);

    /// While it is off, every event is dropped. Switching it off cancels the touch under way.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    /// Cancels the touch under way for the listeners of the node and of the nodes within it: a button pressed in a
    /// panel that starts to leave then does nothing when it is let go.
    void cancelTouchWithin(const Node& node);
    /// Cancels the touch under way for every listener but those of the node and of the nodes within it: a button held
    /// when something opens over it then does nothing when it is let go.
    void cancelTouchOutside(const Node& node);

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(std::string_view name, void* userData = nullptr);

    /// Forgets the listeners of fixed priority, the touch under way and the press before it.
    void reset();

    /// The listeners that claimed the touch under way, frontmost first.
    const Vector<EventListener*>& getTouchClaimants() const { return touchClaimants_; }
    /// Ends the touch under way for its claimants, as if it had left the window.
    void cancelTouch();
    /// Whether a press at that point now would be the rest of a double click.
    bool continuesDoubleClick(Vec2 location) const;

private:
    friend class EventListenerTouchOneByOne;

    Vector<EventListener*> listenersFor(const Event& event) const;
    static void collect(const Node& node, const Event& event, Vector<EventListener*>& listeners);
    static void deliver(Event& event, const Vector<EventListener*>& listeners);
    void dispatchTouch(EventTouch& event);
    /// Cancels the touch under way for the claimants whose node lies within the node, or outside it.
    void cancelTouchFor(const Node& node, bool within);
    /// The rest of a double click, as the class describes it.
    void deliverRepeatedPress(EventTouch& event, const Vector<EventListener*>& listeners);

    /// The last press that began: when and where, the listeners that were there for it, and those that took it.
    struct Press
    {
        int64_t millis = 0;
        Vec2 location;
        Vector<EventListener*> present;
        Vector<EventListener*> claimants;
    };

    Vector<EventListener*> fixedListeners_;
    /// The listeners that claimed the touch under way, in the order they did.
    Vector<EventListener*> touchClaimants_;
    Touch lastTouch_;
    std::optional<Press> lastPress_;
    bool enabled_ = true;
};

} // namespace ax
