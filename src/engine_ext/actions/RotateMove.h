#pragma once

#include "platform/engine/actions/ActionInterval.h"
#include "platform/engine/base/Geometry.h"

namespace ax {

/// Takes the node once along an ellipse around the spot where it stands, and puts it back there at the end.
class RotateMove : public ActionInterval
{
public:
    /// Backwards is clockwise. The start angle is in degrees, anticlockwise from the ellipse's rightmost point.
    static RotateMove* create(float duration, Vec2 radius, bool backwards = true, int startAngle = 0);
    RotateMove* clone() const override { return create(getDuration(), radius_, backwards_, startAngle_); }
    RotateMove* reverse() const { return create(getDuration(), radius_, !backwards_, startAngle_); }
    std::string getDescription() const override { return describeAs("RotateMove"); }

    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    RotateMove(float duration, Vec2 radius, bool backwards, int startAngle);

    Vec2 radius_;
    bool backwards_;
    int startAngle_;
    Vec2 centre_;
};

} // namespace ax
