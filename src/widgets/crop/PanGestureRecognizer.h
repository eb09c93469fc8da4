#pragma once

#include "widgets/crop/GestureRecognizer.h"

namespace ax {

/// Reports a drag, move by move.
class PanGestureRecognizer : public GestureRecognizer
{
public:
    static PanGestureRecognizer* create() { return createObject<PanGestureRecognizer>(); }

    /// After each change of `state` and each move. A touch that never moves has no end.
    std::function<void(PanGestureRecognizer*)> onGesture;
    /// The way of the last move.
    Vec2 translation;

private:
    void handleTouchBegan(const Touch& touch) override;
    void handleTouchMoved(const Touch& touch) override;
    void handleTouchEnded(const Touch& touch) override;
    void handleTouchCancelled(const Touch& touch) override;
    void report(State newState);
};

} // namespace ax
