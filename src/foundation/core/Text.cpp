/*
 * Splits, trims, compares and converts texts byte by byte. The two splitters share `reaches` for
 * their limit, and the comparisons share `differenceNoCase`, so both fold case alike. The grouping
 * overloads for numbers pass their decimal text to the one that inserts separators, and the
 * look-alike swap runs `replaceAll` once for each reserved character.
 */
#include "foundation/core/Text.h"

#include <algorithm>

namespace {

constexpr std::pair<std::string_view, std::string_view> kReservedCharacters[] = {
    {"%", "％"}, {"\\", "＼"}, {"'", "’"}, {"\"", "＂"}, {"<", "＜"}, {">", "＞"}, {"[", "［"}, {"]", "］"},
};

char toLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char toUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

int differenceNoCase(char a, char b)
{
    // Compared as unsigned, so that UTF-8 bytes above 127 sort behind ASCII whatever the sign of
    // `char`.
    return static_cast<unsigned char>(toLower(a)) - static_cast<unsigned char>(toLower(b));
}

bool reaches(size_t count, int limit)
{
    // A negative limit means none. The splitters ask after adding a part, so a limit of 0 still
    // gives one, like 1.
    return limit >= 0 && count >= static_cast<size_t>(limit);
}

} // namespace

std::vector<std::string> splitString(std::string_view text, std::string_view delimiter, int limit)
{
    std::vector<std::string> parts;
    if (delimiter.empty())
        return parts;
    for (;;) {
        const size_t end = text.find(delimiter);
        parts.emplace_back(text.substr(0, end));
        // "a,,b" gives "a", "" and "b"; with a limit of 2 it gives "a" and "". An empty text gives
        // one empty part.
        if (end == std::string_view::npos || reaches(parts.size(), limit))
            return parts;
        text.remove_prefix(end + delimiter.size());
    }
}

std::vector<std::string_view> splitStringView(std::string_view text, std::string_view delimiters, int limit)
{
    std::vector<std::string_view> parts;
    size_t start = text.find_first_not_of(delimiters);
    while (start != std::string_view::npos) {
        // For the last run `end` is `npos`: `substr` cuts the oversized length at the end of the
        // text, and the next search from `npos` finds nothing, which ends the loop.
        const size_t end = text.find_first_of(delimiters, start);
        parts.push_back(text.substr(start, end - start));
        if (reaches(parts.size(), limit))
            break;
        start = text.find_first_not_of(delimiters, end);
    }
    return parts;
}

void replaceAll(std::string& text, std::string_view search, std::string_view replacement)
{
    if (search.empty())
        return;
    // The search goes on behind the replacement, so turning "a" into "aa" comes to an end.
    for (size_t at = text.find(search); at != std::string::npos; at = text.find(search, at + replacement.size()))
        text.replace(at, search.size(), replacement);
}

void trimString(std::string& text)
{
    using namespace std::string_view_literals;
    // The `sv` suffix keeps the leading zero byte; taken as a C text, the list would end there and
    // be empty.
    constexpr std::string_view kBlanks = "\0\1\2\3\t\n\v\f\r "sv;
    text.erase(0, text.find_first_not_of(kBlanks));
    // For a text of blanks alone the line above has erased everything; `npos + 1` is then 0, and
    // erasing from 0 is harmless.
    text.erase(text.find_last_not_of(kBlanks) + 1);
}

int compareNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (size_t i = 0; i < a.size(); ++i) {
        if (const int difference = differenceNoCase(a[i], b[i]))
            return difference < 0 ? -1 : 1;
    }
    return 0;
}

int strcmpNoCase(const char* a, const char* b)
{
    // Gives 0 for two nulls, -1 when only `a` is null and 1 when only `b` is.
    if (!a || !b)
        return (a != nullptr) - (b != nullptr);
    // Needs no test for the end of `b`: its zero byte differs from whatever `a` still has there.
    while (*a && differenceNoCase(*a, *b) == 0) {
        ++a;
        ++b;
    }
    return differenceNoCase(*a, *b);
}

std::string toLowerCopy(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), toLower);
    return result;
}

std::string toUpperCopy(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), toUpper);
    return result;
}

std::string intToString(int number)
{
    return std::to_string(number);
}

std::string toStringInt64(long long number)
{
    return std::to_string(number);
}

std::string prependString(const char* prefix, std::string_view text)
{
    std::string joined = prefix ? prefix : "";
    joined += text;
    return joined;
}

std::string formatThousands(std::string_view digits, std::string_view separator)
{
    constexpr size_t kGroup = 3;
    const size_t signLength = digits.starts_with('-') ? 1 : 0;
    std::string result(digits);
    // Works from the back so that offsets further forward stay valid. "-1234567" gets separators
    // at 5 and 2; "-123" gets none, as the sign does not count as a digit.
    for (size_t end = digits.size(); end > signLength + kGroup; end -= kGroup)
        result.insert(end - kGroup, separator);
    return result;
}

std::string formatThousands(int64_t number)
{
    return formatThousands(toStringInt64(number));
}

std::string formatUnsignedWithCommas(uint64_t number)
{
    return formatThousands(std::to_string(number));
}

std::string toHex(std::string_view bytes)
{
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    // Taken as unsigned, or a byte above 127 could give a negative index.
    for (const unsigned char byte : bytes) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xF];
    }
    return hex;
}

std::string replaceReservedCharacters(std::string text)
{
    // The look-alikes contain no reserved character, so no pass changes what an earlier one put
    // in.
    for (const auto& [reserved, lookAlike] : kReservedCharacters)
        replaceAll(text, reserved, lookAlike);
    return text;
}
