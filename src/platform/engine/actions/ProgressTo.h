/*
 * Declares a timed action that stores its goal and reads its starting point from the node.
 */
#pragma once

#include "platform/engine/actions/ActionInterval.h"

namespace ax {

/// Takes the `ProgressTimer` that runs it to a percentage.
class ProgressTo : public ActionInterval
{
public:
    static ProgressTo* create(float duration, float percent) { return autoreleased(new ProgressTo(duration, percent)); }
    // Only the goal is passed on; a clone reads its own starting percentage when it starts.
    ProgressTo* clone() const override { return create(getDuration(), to_); }

    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    ProgressTo(float duration, float percent) : ActionInterval(duration), to_(percent) {}

    float from_ = 0;
    float to_;
};

} // namespace ax
