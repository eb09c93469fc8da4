#pragma once

// Numbers read from text as the C library reads them: up to the first character that does not belong, 0 when there
// is no number, and the nearest end of the range when it does not fit.

#include <cstdint>
#include <string_view>

int textToInt(std::string_view text, int base = 10);
int64_t textToInt64(std::string_view text, int base = 10);
/// A negative number wraps around.
uint32_t textToUInt(std::string_view text, int base = 10);
uint64_t textToUInt64(std::string_view text, int base = 10);
float textToFloat(std::string_view text);
double textToDouble(std::string_view text);
