/*
 * Writes numbers in bases 2 to 62 and escapes text for a query, with one table serving as digits
 * and as the letters that need no escape.
 */
#include "foundation/core/Function.h"

#include <fmt/core.h>

#include <stdexcept>

namespace {

constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kUnreservedMarks = "-_.!~*'()";

bool isUnreserved(char c)
{
    return kDigits.find(c) != std::string_view::npos || kUnreservedMarks.find(c) != std::string_view::npos;
}

} // namespace

std::string Function::toBaseString(uint64_t base, uint64_t value)
{
    if (base < 2 || base > kDigits.size())
        throw std::out_of_range("base outside 2 to 62");
    std::string text;
    // Testing at the end gives "0" for zero. The lowest digit comes first and is pushed back by
    // the next: 35 in base 16 gives "3", then "23".
    do {
        text.insert(text.begin(), kDigits[value % base]);
        value /= base;
    } while (value > 0);
    return text;
}

std::string Function::urlEncode(std::string_view text)
{
    std::string encoded;
    // Without a zero byte `find` gives `npos`, and `substr` then takes the whole text.
    for (const char c : text.substr(0, text.find('\0'))) {
        if (isUnreserved(c))
            encoded += c;
        else if (c == ' ')
            encoded += '+';
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}
