#pragma once

#include "platform/engine/actions/ActionInterval.h"

namespace ax {

/// A delay whose length is drawn once, when it is made; a clone draws its own.
class DelayRandomTime : public ActionInterval
{
public:
    static DelayRandomTime* create(float lower, float upper);
    DelayRandomTime* clone() const override { return create(lower_, upper_); }
    DelayRandomTime* reverse() const { return clone(); }
    std::string getDescription() const override { return describeAs("DelayRandomTime"); }

    void update(float) override {}

private:
    DelayRandomTime(float lower, float upper);

    float lower_;
    float upper_;
};

} // namespace ax
