/*
 * Gives monotonic and calendar time, from the system or from two frozen counters, depending on one
 * flag. `freeze` comes before `advance` and `setEpochMillis`, as it overwrites both counters.
 */
#include "platform/engine/base/Clock.h"

#include <atomic>

namespace ax {

namespace {

// The counters hold microseconds so that short steps add up: three of 16667 make 50 ms, where
// whole milliseconds would give 48.
constexpr int64_t kMicrosPerMilli = 1000;

constinit std::atomic<bool> frozen = false;
constinit std::atomic<int64_t> frozenMonotonicMicros = 0;
constinit std::atomic<int64_t> frozenEpochMicros = 0;

template <class SystemClock>
int64_t systemMicros()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(SystemClock::now().time_since_epoch()).count();
}

} // namespace

int64_t Clock::monotonicMillis()
{
    return (frozen ? frozenMonotonicMicros.load() : systemMicros<std::chrono::steady_clock>()) / kMicrosPerMilli;
}

int64_t Clock::epochMillis()
{
    return (frozen ? frozenEpochMicros.load() : systemMicros<std::chrono::system_clock>()) / kMicrosPerMilli;
}

void Clock::freeze()
{
    if (frozen)
        return;
    frozenMonotonicMicros = systemMicros<std::chrono::steady_clock>();
    frozenEpochMicros = systemMicros<std::chrono::system_clock>();
    // Set last, so that a thread that sees the flag also finds both counters filled.
    frozen = true;
}

void Clock::advance(std::chrono::microseconds step)
{
    frozenMonotonicMicros += step.count();
    frozenEpochMicros += step.count();
}

void Clock::setEpochMillis(int64_t millis)
{
    frozenEpochMicros = millis * kMicrosPerMilli;
}

void Clock::thaw()
{
    frozen = false;
}

} // namespace ax
