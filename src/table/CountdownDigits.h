#pragma once

// The blinking seconds that the discard clock and the claim bar share.

#include <functional>

class CCharFont;
struct Placement;

namespace ax {
class Node;
}

struct Countdown
{
    /// From 0 it never expires.
    int seconds = 0;
    /// Before the first second begins.
    float delay = 0;
    /// For each of the last five seconds, and for the expiry.
    std::function<void()> onWarning;
    std::function<void()> onExpired;
};

/// Adds digits that count down. Pausing the node holds the count, and stopping its actions ends it.
CCharFont* addCountdownDigits(ax::Node* parent, const Placement& placement, const Countdown& countdown);
