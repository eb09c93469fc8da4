/*
 * Converts between UTF-8 and code points without failing: malformed bytes on the way in, and
 * surrogates or values above 0x10FFFF on the way out, turn into U+FFFD.
 */
#include "platform/engine/text/Utf8.h"

#include <bit>
#include <cstdint>
#include <optional>

namespace ax {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// The smallest code point that needs 1, 2, 3 and 4 bytes.
constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};

constexpr bool isScalarValue(char32_t c)
{
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

/// Takes the sequence at the front of the text, when it is a well-formed one.
std::optional<char32_t> takeSequence(std::string_view& text)
{
    const auto lead = static_cast<uint8_t>(text.front());
    const size_t ones = std::countl_one(lead);
    // A single leading 1 bit marks a continuation byte, which cannot start a sequence.
    if (ones == 1 || ones > std::size(kSmallest) || ones > text.size())
        return std::nullopt;

    const size_t length = ones == 0 ? 1 : ones;
    // The lead 0xE2 has three ones, so the mask is 0x0F and the payload 2.
    char32_t c = lead & (0x7F >> ones);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return std::nullopt;
        c = c << 6 | (byte & 0x3F);
    }
    // Rejects overlong forms, such as C0 80 for 0, and surrogates.
    if (c < kSmallest[length - 1] || !isScalarValue(c))
        return std::nullopt;
    text.remove_prefix(length);
    return c;
}

} // namespace

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const auto c = takeSequence(text);
        // Skips one byte alone, so that a good character right after a broken one is still found.
        if (!c)
            text.remove_prefix(1);
        result += c.value_or(kReplacement);
    }
    return result;
}

std::string encodeUtf8(std::u32string_view text)
{
    std::string result;
    for (char32_t c : text) {
        if (!isScalarValue(c))
            c = kReplacement;
        const int trailing = (c >= kSmallest[1]) + (c >= kSmallest[2]) + (c >= kSmallest[3]);
        // For two trailing bytes this is 0x3FE0; the cast below keeps the low byte, 0xE0.
        const unsigned mark = trailing == 0 ? 0 : 0xFF80 >> trailing;
        result += static_cast<char>(mark | c >> (6 * trailing));
        for (int i = trailing - 1; i >= 0; --i)
            result += static_cast<char>(0x80 | (c >> (6 * i) & 0x3F));
    }
    return result;
}

} // namespace ax
