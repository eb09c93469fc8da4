/*
 * Keeps a list of actions per node and steps the lists in the order of their start numbers. One
 * table is sorted by number, the other leads from a node to its place in the first, and both must
 * change together. While `stepActions` walks a list, `steppedEntry_`, `steppedIndex_` and
 * `steppedActionRemoved_` let the removing methods correct its position. They empty the stepped
 * entry but leave erasing it to `update`.
 */
#include "platform/engine/actions/ActionManager.h"

#include "platform/engine/scene/Node.h"

#include <algorithm>

// Releasing an action or a node can destroy other nodes, which call back into the manager. So whatever is removed is
// first moved out, and is released only when the tables are in order again.

namespace ax {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager()
{
    removeAllActions();
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target)
        return;

    Entry* entry = findEntry(target);
    if (!entry) {
        // The new number exceeds all the earlier ones, so the end is the right hint. A node added
        // during `update` therefore lands ahead of the loop and still gets its turn in that frame.
        const auto added = entries_.emplace_hint(entries_.end(), ++lastOrder_, Entry{target, {}, paused});
        entryOfTarget_.emplace(target, added);
        entry = &added->second;
    }
    entry->actions.emplace_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAllActions()
{
    // The list is copied first because each removal changes `entries_`.
    Vector<Node*> targets;
    for (const auto& [order, entry] : entries_)
        targets.push_back(entry.target);
    for (Node* target : targets)
        removeAllActionsFromTarget(target);
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    Entry* entry = findEntry(target);
    if (!entry)
        return;

    // The actions are released when this method returns, after the entry is gone from both tables.
    const Vector<Action*> removed = std::exchange(entry->actions, {});
    // The stepped entry has to outlive the loop in `stepActions`, which holds a reference to it.
    if (entry == steppedEntry_)
        steppedActionRemoved_ = true;
    else
        eraseEntry(target);
}

void ActionManager::removeAction(Action* action)
{
    if (action)
        removeActionsIf(action->getOriginalTarget(), [action](const Action& other) { return &other == action; });
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    removeAction(getActionByTag(tag, target));
}

void ActionManager::removeAllActionsByTag(int tag, Node* target)
{
    removeActionsIf(target, [tag](const Action& action) { return action.getTag() == tag; });
}

void ActionManager::removeActionsByFlags(unsigned flags, Node* target)
{
    removeActionsIf(target, [flags](const Action& action) { return (action.getFlags() & flags) != 0; });
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    const Entry* entry = findEntry(target);
    if (!entry)
        return nullptr;
    const auto found = std::ranges::find(entry->actions, tag, &Action::getTag);
    return found == entry->actions.end() ? nullptr : found->get();
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    const Entry* entry = findEntry(target);
    return entry ? entry->actions.size() : 0;
}

size_t ActionManager::getNumberOfRunningActionsInTargetByTag(const Node* target, int tag) const
{
    const Entry* entry = findEntry(target);
    return entry ? std::ranges::count(entry->actions, tag, &Action::getTag) : 0;
}

size_t ActionManager::getNumberOfRunningActions() const
{
    size_t count = 0;
    for (const auto& [order, entry] : entries_)
        count += entry.actions.size();
    return count;
}

void ActionManager::pauseTarget(Node* target)
{
    if (Entry* entry = findEntry(target))
        entry->paused = true;
}

void ActionManager::resumeTarget(Node* target)
{
    if (Entry* entry = findEntry(target))
        entry->paused = false;
}

Vector<Node*> ActionManager::pauseAllRunningActions()
{
    Vector<Node*> targets;
    for (auto& [order, entry] : entries_) {
        entry.paused = true;
        targets.push_back(entry.target);
    }
    return targets;
}

void ActionManager::resumeTargets(const Vector<Node*>& targets)
{
    for (Node* target : targets)
        resumeTarget(target);
}

void ActionManager::update(float dt)
{
    for (auto current = entries_.begin(); current != entries_.end();) {
        auto& [order, entry] = *current;
        if (!entry.paused)
            stepActions(entry, dt);

        // A count of one means that the entry's own reference is the last, so nobody else holds
        // the node.
        const bool isAbandoned = entry.target->getReferenceCount() == 1;
        if (entry.actions.empty() || isAbandoned) {
            // The number is copied because it is destroyed with the entry. Releasing the node may
            // erase further entries, so the next one is looked up by number rather than kept as an
            // iterator.
            const int64_t erasedOrder = order;
            eraseEntry(entry.target);
            current = entries_.upper_bound(erasedOrder);
        } else {
            ++current;
        }
    }
}

ActionManager::Entry* ActionManager::findEntry(const Node* target) const
{
    const auto found = entryOfTarget_.find(target);
    return found == entryOfTarget_.end() ? nullptr : &found->second->second;
}

// Removes the matching actions without calling their `stop`, which only `stepActions` does, for
// actions that have finished.
void ActionManager::removeActionsIf(Node* target, const std::function<bool(const Action&)>& matches)
{
    Entry* entry = findEntry(target);
    if (!entry)
        return;

    Vector<Action*> removed;
    // Going backwards, an erasure does not move the actions still to be checked.
    for (ptrdiff_t index = std::ssize(entry->actions) - 1; index >= 0; --index) {
        if (!matches(*entry->actions[index]))
            continue;
        removed.push_back(entry->actions[index]);
        entry->actions.erase(entry->actions.begin() + index);
        // Keeps the loop in `stepActions` in place. If action 1 goes while action 2 is stepped,
        // the index drops to 1, and the loop's increment leads to 2, where the former action 3 now
        // is.
        if (entry == steppedEntry_ && index <= steppedIndex_) {
            steppedActionRemoved_ |= index == steppedIndex_;
            --steppedIndex_;
        }
    }
    if (entry->actions.empty() && entry != steppedEntry_)
        eraseEntry(target);
}

void ActionManager::stepActions(Entry& entry, float dt)
{
    steppedEntry_ = &entry;
    for (steppedIndex_ = 0; steppedIndex_ < std::ssize(entry.actions); ++steppedIndex_) {
        // This reference keeps the action alive if it is removed during its own step.
        const RefPtr<Action> action = entry.actions[steppedIndex_];
        steppedActionRemoved_ = false;
        action->step(dt);
        if (!steppedActionRemoved_ && action->isDone()) {
            action->stop();
            removeActionsIf(entry.target, [&](const Action& other) { return &other == action; });
        }
    }
    steppedEntry_ = nullptr;
}

void ActionManager::eraseEntry(const Node* target)
{
    // The node must have an entry, since an empty handle has no `mapped`. The extracted entry is
    // released at the end of the method, when neither table contains it.
    const Entries::iterator position = entryOfTarget_.extract(target).mapped();
    const Entries::node_type erased = entries_.extract(position);
}

} // namespace ax
