/*
 * Reads the engine's wall and monotonic clocks, and turns seconds into local date text or into
 * days, hours, minutes and seconds.
 */
#include "foundation/core/Function.h"

#include "platform/engine/base/Clock.h"

#include <ctime>

namespace {

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;

} // namespace

int64_t Function::clockMillis()
{
    return ax::Clock::epochMillis();
}

int64_t Function::nowMillis()
{
    return ax::Clock::monotonicMillis();
}

int64_t Function::nowSeconds()
{
    return clockMillis() / 1000;
}

std::string Function::formatTime(const std::string& format, int64_t time)
{
    const std::time_t moment = time == kNow ? nowSeconds() : time;
    std::tm local{};
    if (!localtime_r(&moment, &local))
        return {};
    char text[128];
    // `strftime` gives the length written, or 0 when the text and its closing zero do not fit,
    // which makes the result empty.
    return {text, std::strftime(text, sizeof text, format.c_str(), &local)};
}

std::string Function::formatDateTime(int64_t time)
{
    return formatTime("%Y-%m-%d %H:%M:%S", time);
}

DurationParts Function::splitSeconds(int64_t seconds)
{
    // Each remainder drops the larger units: 93784 is 1 day with 7384 left, so 2 hours, then 184
    // left, so 3 minutes and 4 seconds.
    return {
        .days = static_cast<int>(seconds / kDay),
        .hours = static_cast<int>(seconds % kDay / kHour),
        .minutes = static_cast<int>(seconds % kHour / kMinute),
        .seconds = static_cast<int>(seconds % kMinute),
    };
}
