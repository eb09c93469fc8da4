#pragma once

#include "table/TableTerms.h"

#include <functional>
#include <string_view>

namespace ax {
class Node;
}

/// The table's two clocks: "showtimer" counts the seconds for the player's discard, and "showCountDown" stands at the
/// seat of another human who is to act.
class TimerCounter
{
public:
    TimerCounter(ax::Node* table, std::function<void()> playWarning);

    /// Posts `TableEvent::CountdownOver` with the action when the time is up.
    void showPutCardTimer(int seconds, WACTION action);
    /// From now on the clock reports nothing.
    void hidePutCardTimer();
    void pausePutCardTimer(bool pause);

    /// At the view seats 1 to 3. It reports nothing, and goes by itself.
    void showCountDown(int seconds, int seat);
    void hideCountDown();

    /// A discard clock on screen moves to the place of the new view.
    void setViewMode(bool perspective);

private:
    ax::Node* findDigits() const;
    void fadeAway(std::string_view name);

    ax::Node* table_;
    std::function<void()> playWarning_;
    bool viewMode_ = kPerspectiveView;
};
