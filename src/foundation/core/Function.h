#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct DurationParts
{
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    bool operator==(const DurationParts&) const = default;
};

/// Services that every part of the game calls on.
class Function
{
public:
    Function() = delete;

    // Clocks, dates and numbers as text; safe from any thread.

    static constexpr int64_t kNow = -1;

    /// Milliseconds since 1970.
    static int64_t clockMillis();
    /// Milliseconds from an arbitrary start, for measuring intervals.
    static int64_t nowMillis();
    /// Seconds since 1970.
    static int64_t nowSeconds();
    /// Local time by the rules of `strftime`; empty when the time has no date or the text is over 127 bytes long.
    static std::string formatTime(const std::string& format, int64_t time = kNow);
    /// Such as "2024-08-03 21:05:00".
    static std::string formatDateTime(int64_t time = kNow);
    static DurationParts splitSeconds(int64_t seconds);
    /// With the digits 0-9, a-z, A-Z. Throws `std::out_of_range` for a base outside 2 to 62.
    static std::string toBaseString(uint64_t base, uint64_t value);
    /// As a value in a query; it ends at a zero byte.
    static std::string urlEncode(std::string_view text);
};
