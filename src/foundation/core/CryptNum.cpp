/*
 * Holds a 64-bit integer as a masked word, two random offsets and a check value. New values go in
 * through `store`, which draws fresh offsets, and come out through `load`, which undoes the
 * scrambling and verifies the check. Fixed point uses the same integer to count millionths, and
 * `fixed_` tells readers and arithmetic which kind it is. Failed checks are counted in one shared
 * counter, itself a CryptNum.
 */
#include "foundation/core/CryptNum.h"

#include "platform/engine/base/RandomHelper.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <mutex>

namespace {

constexpr double kFixedScale = 1e6;
constexpr uint64_t kMask = 0x6B1D'E247'93A8'5CF1;
constexpr int kLeastOffset = 1 << 10;
constexpr int kGreatestOffset = 1 << 30;

constinit std::mutex failureMutex;

// Each step can be undone, so different inputs never give the same check value.
uint64_t mix(uint64_t value)
{
    value = (value ^ (value >> 30)) * 0xBF58'476D'1CE4'E5B9;
    value = (value ^ (value >> 27)) * 0x94D0'49BB'1331'11EB;
    return value ^ (value >> 31);
}

int64_t truncated(double number)
{
    // Converting a double outside the range is undefined in C++, so such a number becomes
    // INT64_MIN; NaN fails both comparisons and does too.
    return number >= -0x1p63 && number < 0x1p63 ? static_cast<int64_t>(number) : INT64_MIN;
}

/// -1 for a character that is no digit.
int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 36;
    return -1;
}

} // namespace

CryptNum& cryptFailureCount()
{
    // Made on first use, so that numbers that are global objects can already report to it during
    // start-up.
    static CryptNum count;
    return count;
}

CryptNum::~CryptNum()
{
    // Volatile, or the compiler would drop a store that nothing reads.
    static_cast<volatile uint64_t&>(scrambled_) = 0;
}

CryptNum CryptNum::fixedPoint(double number)
{
    // Rounds to the nearest millionth, so 1.5 is held as 1500000. The return uses the copy
    // constructor, which keeps the fraction.
    return CryptNum().store(truncated(std::round(number * kFixedScale)), true);
}

CryptNum& CryptNum::store(int64_t raw, bool fixed)
{
    fixed_ = fixed;
    offsetA_ = ax::RandomHelper::random_int(kLeastOffset, kGreatestOffset);
    offsetB_ = ax::RandomHelper::random_int(kLeastOffset, kGreatestOffset);
    // With raw 100 and offsets 5000 and 2000 the shift is 3000: the check mixes 3100 and the
    // masked word holds -2900, to which `load` adds 3000 again. Unsigned arithmetic lets a
    // negative shift wrap and cancel out.
    const auto shift = static_cast<uint64_t>(int64_t{offsetA_} - offsetB_);
    check_ = mix(static_cast<uint64_t>(raw) + shift);
    scrambled_ = (static_cast<uint64_t>(raw) - shift) ^ kMask;
    return *this;
}

CryptNum& CryptNum::storeFixed(double number)
{
    return store(truncated(std::floor(number * kFixedScale)), true);
}

int64_t CryptNum::load() const
{
    const auto shift = static_cast<uint64_t>(int64_t{offsetA_} - offsetB_);
    const uint64_t raw = (scrambled_ ^ kMask) + shift;
    if (mix(raw + shift) == check_)
        return static_cast<int64_t>(raw);

    // The counter must not count its own failure: the increment below reads it under the lock, and
    // would otherwise take the mutex again and recurse.
    if (CryptNum& failures = cryptFailureCount(); this != &failures) {
        const std::scoped_lock lock(failureMutex);
        failures++;
    }
    return 0;
}

CryptNum& CryptNum::operator=(std::string_view text)
{
    if (text.empty())
        return *this;
    if (text.size() > 2 && text.starts_with("0x"))
        return parse(text.substr(2), 16);
    return parse(text, 10);
}

CryptNum& CryptNum::parse(std::string_view text, int base)
{
    const auto radix = static_cast<uint64_t>(std::clamp(base, 2, 62));
    uint64_t number = 0;
    // Skipping other characters makes "1,234" read as 1234 and "-5" as 5; a text without digits
    // gives 0.
    for (const char c : text) {
        if (const int digit = digitValue(c); digit >= 0)
            number = number * radix + static_cast<uint64_t>(digit);
    }
    return *this = number;
}

int64_t CryptNum::toInt64() const
{
    return fixed_ ? truncated(toDouble()) : load();
}

uint32_t CryptNum::toUInt() const
{
    const int64_t number = toInt64();
    // Fixed point outside the signed 32-bit range gives INT32_MIN, while an integer keeps its low
    // 32 bits, so 2^32 + 1 gives 1.
    const bool outOfRange = fixed_ && (number < INT32_MIN || number > INT32_MAX);
    return static_cast<uint32_t>(outOfRange ? INT32_MIN : number);
}

double CryptNum::toDouble() const
{
    return static_cast<double>(load()) / (fixed_ ? kFixedScale : 1);
}

std::string CryptNum::toString() const
{
    // The format drops trailing zeros and keeps six significant digits: 2.5 gives "2.5", 1234567.5
    // gives "1.23457e+06".
    return fixed_ ? fmt::format("{:g}", toDouble()) : std::to_string(load());
}

std::partial_ordering operator<=>(const CryptNum& left, const CryptNum& right)
{
    // Integers are compared as such, because a double is not exact beyond 2^53.
    if (left.fixed_ || right.fixed_)
        return left.toDouble() <=> right.toDouble();
    return left.load() <=> right.load();
}

template <class Operation>
CryptNum& CryptNum::apply(const CryptNum& other, Operation operation)
{
    if (fixed_)
        return storeFixed(operation(toDouble(), other.toDouble()));
    // Unsigned operands make overflow wrap instead of being undefined. An integer 10 times a
    // fixed-point 1.5 is 10 * 1 = 10.
    return *this = operation(toUInt64(), other.toUInt64());
}

CryptNum& CryptNum::addDouble(double number)
{
    if (fixed_)
        return storeFixed(toDouble() + number);
    return *this = static_cast<uint64_t>(load()) + static_cast<uint64_t>(truncated(number));
}

CryptNum& CryptNum::multiplyDouble(double number)
{
    if (fixed_)
        return storeFixed(toDouble() * number);
    // The factor is cut before multiplying: 100 times 1.5 stays 100, and 100 times 2.9 is 200.
    return *this = static_cast<uint64_t>(load()) * static_cast<uint64_t>(truncated(number));
}

CryptNum& CryptNum::operator+=(const CryptNum& other)
{
    return apply(other, std::plus());
}

CryptNum& CryptNum::operator-=(const CryptNum& other)
{
    return apply(other, std::minus());
}

CryptNum& CryptNum::operator*=(const CryptNum& other)
{
    return apply(other, std::multiplies());
}
