#pragma once

#include "platform/engine/actions/Action.h"
#include "platform/engine/base/Vector.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>

namespace ax {

/// Steps the running actions once a frame: the nodes in the order in which they came to have actions, and a node's
/// actions in the order in which they were added. It holds a reference to each of those nodes. Any operation may be
/// called from inside a step.
class ActionManager : public Object
{
public:
    ActionManager();
    ~ActionManager() override;

    std::string getDescription() const { return "<ActionManager>"; }

    /// Starts the action. `paused` counts only for a target that has no actions yet.
    void addAction(Action* action, Node* target, bool paused);

    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    /// Removes the first action with the tag.
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    /// Removes the actions that have any of the flags.
    void removeActionsByFlags(unsigned flags, Node* target);

    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActionsInTargetByTag(const Node* target, int tag) const;
    size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    /// Pauses every target and lists them all, those that were paused already too.
    Vector<Node*> pauseAllRunningActions();
    void resumeTargets(const Vector<Node*>& targets);

    void update(float dt);
    /// Whether the action that is being stepped has been removed during that step.
    bool isSteppedActionRemoved() const { return steppedEntry_ && steppedActionRemoved_; }

private:
    struct Entry
    {
        RefPtr<Node> target;
        Vector<Action*> actions;
        bool paused = false;
    };
    using Entries = std::map<int64_t, Entry>;

    Entry* findEntry(const Node* target) const;
    void removeActionsIf(Node* target, const std::function<bool(const Action&)>& matches);
    void stepActions(Entry& entry, float dt);
    void eraseEntry(const Node* target);

    /// By the number that a target is given when it gets its first action.
    Entries entries_;
    std::unordered_map<const Node*, Entries::iterator> entryOfTarget_;
    int64_t lastOrder_ = 0;

    Entry* steppedEntry_ = nullptr;
    ptrdiff_t steppedIndex_ = 0;
    bool steppedActionRemoved_ = false;
};

} // namespace ax
