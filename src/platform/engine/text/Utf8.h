#pragma once

// Conversion between UTF-8 and code points.

#include <string>
#include <string_view>

namespace ax {

/// Every byte that is no part of a well-formed sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

constexpr bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

} // namespace ax
