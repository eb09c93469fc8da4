/*
 * Turns a text posted by a page into a key, a click or nothing, and picks the route for a
 * navigation's address. Both functions work from their arguments alone and keep no state, so they
 * can be called in any order.
 */
#include "engine_ext/web/PageMessage.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>

namespace ax::ui {
namespace {

/// Like `atoi`, without its undefined overflow: white space, a sign, then digits.
int leadingNumber(std::string_view text)
{
    size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        ++at;
    int64_t value = 0;
    // One above the largest int, so that the smallest int can still be reached once the sign is
    // applied. Capping at every digit keeps `value * 10` well inside 64 bits: "-99999999999" stops
    // at 2147483648 and gives -2147483648.
    constexpr int64_t kLimit = int64_t{std::numeric_limits<int>::max()} + 1;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at)
        value = std::min(value * 10 + (text[at] - '0'), kLimit);
    value = negative ? -value : value;
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// The pieces between colons, as `strtok` gives them: empty ones are skipped.
PageClick readClick(std::string_view text)
{
    int numbers[2] = {0, 0};
    size_t found = 0;
    // ":5::7" gives 5 and 7, "12" gives 12 and 0, and "1:2:3" leaves the 3 unread.
    while (found < 2 && !text.empty()) {
        const size_t colon = text.find(':');
        const std::string_view piece = text.substr(0, colon);
        if (!piece.empty())
            numbers[found++] = leadingNumber(piece);
        text = colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1);
    }
    return {numbers[0], numbers[1]};
}

} // namespace

std::variant<std::monostate, PageKey, PageClick> parsePageMessage(std::string_view text)
{
    if (text.empty())
        return {};
    if (text.front() == 'k')
        return PageKey{leadingNumber(text.substr(1))};
    if (text.front() == 't')
        return readClick(text.substr(1));
    return {};
}

NavigationRoute routeNavigation(std::string_view scriptScheme, std::string_view url)
{
    // The whole scheme must match, case included: "game" takes "game:close" but not "games:close".
    if (url.substr(0, url.find(':')) == scriptScheme)
        return NavigationRoute::Script;
    return url.empty() ? NavigationRoute::Allow : NavigationRoute::Ask;
}

} // namespace ax::ui
