#pragma once

#include "platform/engine/base/Object.h"

#include <string>

namespace ax {

class Node;

/// Something that a node does over time, stepped once a frame by the `ActionManager`. An action runs on one node at
/// a time; `clone` makes another for the next.
class Action : public Object
{
public:
    static constexpr int INVALID_TAG = -1;

    virtual std::string getDescription() const { return describeAs("Action"); }
    /// An autoreleased action that does the same, from the beginning.
    virtual Action* clone() const = 0;

    virtual bool isDone() const = 0;
    virtual void startWithTarget(Node* target) { originalTarget_ = target_ = target; }
    /// Called when the action has run to its end, not when it is removed before.
    virtual void stop() { target_ = nullptr; }
    /// Advances by `dt` seconds.
    virtual void step(float dt) = 0;

    /// Null before the start and after the end.
    Node* getTarget() const { return target_; }
    /// The node that the action was last started on, also after its end.
    Node* getOriginalTarget() const { return originalTarget_; }

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    unsigned getFlags() const { return flags_; }
    void setFlags(unsigned flags) { flags_ = flags; }

protected:
    /// Whether one of its own callbacks has just removed this action, or the one that it is a part of.
    bool wasCancelled() const;
    std::string describeAs(const std::string& kind) const { return "<" + kind + " Tag=" + std::to_string(tag_) + ">"; }

private:
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = INVALID_TAG;
    unsigned flags_ = 0;
};

/// An action whose length is known, so that sequences and eases can drive it.
class FiniteTimeAction : public Action
{
public:
    FiniteTimeAction* clone() const override = 0;

    float getDuration() const { return duration_; }
    /// Shows the state at a fraction of the duration. An ease may overshoot 0 and 1.
    virtual void update(float progress) = 0;

protected:
    explicit FiniteTimeAction(float duration) : duration_(duration > 0 ? duration : 0) {}

private:
    float duration_;
};

} // namespace ax
