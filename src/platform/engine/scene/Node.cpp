// A node's life cycle, actions and timers.

#include "platform/engine/scene/Node.h"

#include "platform/engine/actions/ActionManager.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/EventListener.h"
#include "platform/engine/scene/NodeState.h"
#include "platform/engine/scene/Scheduler.h"

#include <fmt/core.h>

namespace ax {
namespace {

// A plain counter without locking, which the main-thread rule allows; it only rises, so a serial
// is not handed out again when its node dies.
uint32_t nextSerial = 1;

ActionManager& actionManager()
{
    return *Director::getInstance()->getActionManager();
}

Scheduler& scheduler()
{
    return *Director::getInstance()->getScheduler();
}

/// Calls a copy, since a callback may replace itself.
void call(const Node::Callback& callback, Node* node)
{
    // The held copy also serves as the test: an empty callback is skipped.
    if (const Node::Callback held = callback)
        held(node);
}

} // namespace

Node* Node::create()
{
    return autoreleased(new Node);
}

Node::Node() : serial_(nextSerial++) {}

Node::~Node()
{
    unscheduleAllCallbacks();
    // Listeners are shared objects and may outlive the node, so each is cut loose here instead of
    // keeping a pointer to freed memory.
    for (EventListener* listener : listeners_) {
        listener->node_ = nullptr;
        listener->registered_ = false;
    }
    // A child that someone else still holds survives its parent. Without this, its walks up
    // through parent_ would read a destroyed node.
    for (const auto* list : {&children_, &protectedChildren_}) {
        for (Node* child : *list)
            child->parent_ = nullptr;
    }
}

std::string Node::describeAs(std::string_view kind) const
{
    return fmt::format("<{} Tag={} Name='{}'>", kind, tag_, name_);
}

uint64_t Node::getNameHash() const
{
    // Two nodes of the same name share a hash, while unnamed ones differ. Naming a node changes
    // its result, so a stored value goes stale.
    return name_.empty() ? serial_ : std::hash<std::string>()(name_);
}

Value Node::getProperty(const std::string& key, const Value& defaultValue) const
{
    // Looks the key up without inserting it, so asking for a missing property leaves the map as it
    // was.
    const auto found = properties_.find(key);
    return found == properties_.end() ? defaultValue : found->second;
}

// Hooks may add children, which then enter at once; the checks on the children keep anyone from entering twice.

void Node::onEnter()
{
    // Set before any hook runs, because attach reads this flag to decide whether a new child
    // enters at once.
    running_ = true;
    resume();
    call(onEnter_, this);
    forEachChild([this](Node& child) {
        // The node's own flag is read again for each child, as a hook may have taken this node out
        // of the scene halfway through the walk.
        if (running_ && !child.running_)
            child.onEnter();
    });
}

void Node::onEnterTransitionDidFinish()
{
    // Set first, so that a child added by a hook below is told at once by attach. The node's own
    // callback comes after those of its children.
    entered_ = true;
    forEachChild([](Node& child) {
        if (child.running_ && !child.entered_)
            child.onEnterTransitionDidFinish();
    });
    call(onEntered_, this);
}

void Node::onExitTransitionDidStart()
{
    call(onExiting_, this);
    forEachChild([](Node& child) { child.onExitTransitionDidStart(); });
    onEnter_ = onEntered_ = onExiting_ = onExit_ = nullptr;
}

void Node::onExit()
{
    call(onExit_, this);
    // Both flags fall before the children exit, so a child that a hook adds from here on is stored
    // without entering.
    running_ = entered_ = false;
    pause();
    forEachChild([](Node& child) {
        if (child.running_)
            child.onExit();
    });
}

void Node::cleanup()
{
    // Stopping actions and timers may drop the last other reference to the node; this one keeps it
    // alive until onCleanup has returned.
    const RefPtr<Node> self = this;
    stopAllActions();
    unscheduleAllCallbacks();
    forEachChild([](Node& child) { child.cleanup(); });
    onCleanup();
}

void Node::pause()
{
    paused_ = true;
    actionManager().pauseTarget(this);
}

void Node::resume()
{
    paused_ = false;
    actionManager().resumeTarget(this);
}

Action* Node::runAction(Action* action)
{
    // Passing the paused state lets an action be started before the node is in the scene: it
    // waits, and the resume in onEnter sets it going.
    actionManager().addAction(action, this, paused_);
    return action;
}

void Node::stopActionByTag(int tag)
{
    actionManager().removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag)
{
    actionManager().removeAllActionsByTag(tag, this);
}

void Node::stopAllActions()
{
    actionManager().removeAllActionsFromTarget(this);
}

void Node::stopAllActionsRecursive(bool recursive)
{
    const RefPtr<Node> self = this;
    stopAllActions();
    if (!recursive)
        return;
    // Walks a copy, so the walk survives changes to the list. Protected children are not in it and
    // keep their actions, whereas cleanup reaches both kinds.
    for (Node* child : Vector<Node*>(getChildren()))
        child->stopAllActionsRecursive(true);
}

Action* Node::getActionByTag(int tag) const
{
    return actionManager().getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const
{
    return actionManager().getNumberOfRunningActionsInTarget(this);
}

void Node::scheduleUpdate()
{
    scheduler().scheduleUpdate(this);
}

void Node::unscheduleUpdate()
{
    scheduler().unscheduleUpdate(this);
}

void Node::schedule(TimerCallback callback, float interval, std::string_view key)
{
    scheduler().schedule(this, key, std::move(callback), interval, true);
}

void Node::scheduleOnce(TimerCallback callback, float delay, std::string_view key)
{
    scheduler().schedule(this, key, std::move(callback), delay, false);
}

bool Node::isScheduled(std::string_view key) const
{
    return scheduler().isScheduled(this, key);
}

void Node::unschedule(std::string_view key)
{
    scheduler().unschedule(this, key);
}

void Node::unscheduleAllCallbacks()
{
    scheduler().unscheduleAllForTarget(this);
}

EventDispatcher* Node::getEventDispatcher() const
{
    return Director::getInstance()->getEventDispatcher();
}

} // namespace ax
