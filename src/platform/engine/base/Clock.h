#pragma once

#include <chrono>
#include <cstdint>

namespace ax {

/// The time as the game sees it. It is the system's, unless a test has frozen it and steps it frame by frame.
/// Safe from any thread.
class Clock
{
public:
    /// Milliseconds from an arbitrary start; never runs backwards.
    static int64_t monotonicMillis();
    /// Milliseconds since 1970.
    static int64_t epochMillis();

    /// Stops both clocks where they are; from then on only `advance` moves them.
    static void freeze();
    static void advance(std::chrono::microseconds step);
    /// Puts the frozen calendar clock at another moment.
    static void setEpochMillis(int64_t millis);
    /// Goes back to the system's clocks.
    static void thaw();
};

} // namespace ax
