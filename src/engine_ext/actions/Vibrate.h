#pragma once

#include "platform/engine/actions/ActionInterval.h"
#include "platform/engine/base/Geometry.h"

namespace ax {

/// Jolts the node about the spot where it stands, and puts it back there at the end.
class Vibrate : public ActionInterval
{
public:
    /// A jolt reaches half an amplitude to either side. `interval`, the least time between two, is a fraction of the
    /// duration.
    static Vibrate* create(float duration, float amplitudeX, float amplitudeY, float interval);
    Vibrate* clone() const override { return create(getDuration(), amplitude_.x, amplitude_.y, interval_); }
    Vibrate* reverse() const { return clone(); }
    std::string getDescription() const override { return describeAs("Vibrate"); }

    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    Vibrate(float duration, Vec2 amplitude, float interval);

    Vec2 amplitude_;
    float interval_;
    Vec2 home_;
    float lastJolt_ = 0;
};

} // namespace ax
