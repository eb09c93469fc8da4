/*
 * Turns touch events into states and hands the recognizer itself to the callback after each one it
 * reports.
 */
#include "widgets/crop/PanGestureRecognizer.h"

#include "platform/engine/scene/Event.h"

namespace ax {

void PanGestureRecognizer::handleTouchBegan(const Touch&)
{
    report(State::Began);
}

void PanGestureRecognizer::handleTouchMoved(const Touch& touch)
{
    // Set before the report, as the callback gets only this object and finds the move in it.
    translation = touch.getDelta();
    report(State::Moving);
}

void PanGestureRecognizer::handleTouchEnded(const Touch&)
{
    if (state == State::Moving)
        report(State::Ended);
}

void PanGestureRecognizer::handleTouchCancelled(const Touch&)
{
    report(State::Cancelled);
}

void PanGestureRecognizer::report(State newState)
{
    state = newState;
    if (onGesture)
        onGesture(this);
}

} // namespace ax
