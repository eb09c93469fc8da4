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
    std::string describeAs(const std::string& kind) const { return "<" + kind + " Tag=" + std::to_string(tag_) + ">"; }

private:
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = INVALID_TAG;
    unsigned flags_ = 0;
};

} // namespace ax
