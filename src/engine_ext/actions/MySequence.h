#pragma once

#include "platform/engine/actions/Sequence.h"

namespace ax {

/// A sequence that goes on when a step reports itself done rather than by the clock, so that it can wait on a
/// `Block`. A step that follows a finished one is given the same frame's time once more.
class MySequence : public ActionInterval
{
public:
    /// Null when there are no steps.
    static MySequence* create(Vector<FiniteTimeAction*> steps);
    template <ActionPart... Parts>
    static MySequence* create(Parts&&... steps)
    {
        return create(actionList(std::forward<Parts>(steps)...));
    }
    /// A sequence over the same step objects, not over copies of them.
    MySequence* clone() const override { return create(steps_); }
    MySequence* reverse() const { return clone(); }
    std::string getDescription() const override { return describeAs("MySequence"); }

    bool isDone() const override { return current_ >= steps_.size(); }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    /// Takes its argument as a time step.
    void update(float dt) override { step(dt); }

private:
    explicit MySequence(Vector<FiniteTimeAction*> steps);

    Vector<FiniteTimeAction*> steps_;
    size_t current_ = 0;
};

} // namespace ax
