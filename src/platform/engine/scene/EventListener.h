#pragma once

// The listeners that the event dispatcher calls, one class for each kind of event. Any callback may stay empty.

#include "platform/engine/base/Object.h"
#include "platform/engine/scene/Event.h"

#include <functional>

namespace ax {

class EventListener : public Object
{
public:
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    /// The node whose place in the picture orders the listener; null for one of fixed priority.
    Node* getAssociatedNode() const { return node_; }

private:
    friend class EventDispatcher;
    friend class Node;

    virtual bool listensTo(const Event& event) const = 0;
    virtual void handle(Event& event) = 0;

    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    bool registered_ = false;
    bool enabled_ = true;
};

/// Hears the rest of a touch only when `onTouchBegan` claims it by answering true.
class EventListenerTouchOneByOne : public EventListener
{
public:
    static EventListenerTouchOneByOne* create() { return autoreleased(new EventListenerTouchOneByOne); }

    /// A swallowing listener keeps the touches that it claims from those after it.
    void setSwallowTouches(bool swallows) { swallows_ = swallows; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

private:
    bool listensTo(const Event& event) const override;
    void handle(Event& event) override;

    bool swallows_ = false;
};

class EventListenerMouse : public EventListener
{
public:
    static EventListenerMouse* create() { return autoreleased(new EventListenerMouse); }

    std::function<void(EventMouse*)> onMouseMove;
    std::function<void(EventMouse*)> onMouseScroll;

private:
    bool listensTo(const Event& event) const override;
    void handle(Event& event) override;
};

class EventListenerKeyboard : public EventListener
{
public:
    using KeyCallback = std::function<void(EventKeyboard::KeyCode, EventKeyboard*)>;

    static EventListenerKeyboard* create() { return autoreleased(new EventListenerKeyboard); }

    KeyCallback onKeyPressed;
    /// While a key is held.
    KeyCallback onKeyRepeated;
    KeyCallback onKeyReleased;
    std::function<void(EventText*)> onText;

private:
    bool listensTo(const Event& event) const override;
    void handle(Event& event) override;
};

class EventListenerCustom : public EventListener
{
public:
    using Callback = std::function<void(EventCustom*)>;

    static EventListenerCustom* create(std::string_view eventName, Callback callback);

private:
    bool listensTo(const Event& event) const override;
    void handle(Event& event) override;

    std::string eventName_;
    Callback callback_;
};

} // namespace ax
