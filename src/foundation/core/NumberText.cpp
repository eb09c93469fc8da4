/*
 * Reads numbers with the C library's `strto` functions, each over a copy of the view, since they
 * need a closing zero byte. The 32-bit readers go through `textToInt64` and narrow its result.
 */
#include "foundation/core/NumberText.h"

#include <algorithm>
#include <cstdlib>
#include <string>

int textToInt(std::string_view text, int base)
{
    return static_cast<int>(std::clamp<int64_t>(textToInt64(text, base), INT32_MIN, INT32_MAX));
}

int64_t textToInt64(std::string_view text, int base)
{
    return std::strtoll(std::string(text).c_str(), nullptr, base);
}

uint32_t textToUInt(std::string_view text, int base)
{
    constexpr int64_t kGreatest = UINT32_MAX;
    const int64_t number = textToInt64(text, base);
    // The cast wraps modulo 2^32, so -1 gives 4294967295 and -4294967295 gives 1. Numbers further
    // from zero, on either side, give 4294967295.
    return number < -kGreatest || number > kGreatest ? UINT32_MAX : static_cast<uint32_t>(number);
}

uint64_t textToUInt64(std::string_view text, int base)
{
    return std::strtoull(std::string(text).c_str(), nullptr, base);
}

float textToFloat(std::string_view text)
{
    return std::strtof(std::string(text).c_str(), nullptr);
}

double textToDouble(std::string_view text)
{
    return std::strtod(std::string(text).c_str(), nullptr);
}
