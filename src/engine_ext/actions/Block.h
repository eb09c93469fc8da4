#pragma once

#include "platform/engine/actions/ActionInterval.h"

namespace ax {

/// Waits until an integer somewhere in the program reaches a value. Only a `MySequence` waits with it; to a
/// `Sequence` it takes no time.
class Block : public ActionInterval
{
public:
    /// How the watched value has to compare with the target. Any other number stands for `Equal`.
    enum Mode { Less = -2, LessOrEqual = -1, Equal = 0, GreaterOrEqual = 1, Greater = 2 };

    /// Null when `watched` is. The integer has to outlive the action's run.
    static Block* create(const int* watched, int target, int mode);
    Block* clone() const override { return create(watched_, targetValue_, mode_); }
    Block* reverse() const { return clone(); }
    std::string getDescription() const override { return describeAs("Block"); }

    bool isDone() const override;
    void step(float) override {}
    void update(float) override {}

private:
    Block(const int* watched, int target, int mode);

    const int* watched_;
    int targetValue_;
    int mode_;
};

} // namespace ax
