/*
 * Feeds tables of input to two functions and compares the results: parsePageMessage turns a text
 * from a page into a key, a click or nothing, and routeNavigation picks a route for an address
 * from the script scheme. Neither test needs a browser or a window. A row that fails prints its
 * input, so a new case is just another row.
 */
#include "engine_ext/web/PageMessage.h"

#include <gtest/gtest.h>

#include <climits>
#include <tuple>

namespace {

using namespace ax::ui;

struct MessageCase
{
    std::string_view text;
    std::variant<std::monostate, PageKey, PageClick> expected;
};

bool same(const std::variant<std::monostate, PageKey, PageClick>& a,
          const std::variant<std::monostate, PageKey, PageClick>& b)
{
    // With equal indices the std::get calls below cannot throw. Two monostates have nothing left
    // to compare and fall through to true.
    if (a.index() != b.index())
        return false;
    if (const auto* key = std::get_if<PageKey>(&a))
        return key->code == std::get<PageKey>(b).code;
    if (const auto* click = std::get_if<PageClick>(&a))
        return click->x == std::get<PageClick>(b).x && click->y == std::get<PageClick>(b).y;
    return true;
}

TEST(PageMessage, ReadsKeysAndClicksAsFarAsTheirDigitsGo)
{
    // A number ends at the first character that does not fit, so "12.7" gives 12, and one too
    // large for an int stops at INT_MAX or INT_MIN. Runs of colons count as one and leading ones
    // are skipped: "t:5" is x 5 with y left at 0.
    const MessageCase cases[] = {
        {"k65", PageKey{65}},
        {"kx", PageKey{0}},
        {"k 13", PageKey{13}},
        {"t12:34", PageClick{12, 34}},
        {"t12.7:34.2", PageClick{12, 34}},
        {"t:5", PageClick{5, 0}},
        {"t::7::9", PageClick{7, 9}},
        {"t", PageClick{0, 0}},
        {"t-3:4", PageClick{-3, 4}},
        // Longer than any buffer the numbers could have been copied to.
        {"t1234567890123456789012345678901234567890:2", PageClick{INT_MAX, 2}},
        {"k-99999999999999999999", PageKey{INT_MIN}},
        {"x65", std::monostate{}},
        {"K65", std::monostate{}},
        {"", std::monostate{}},
    };
    for (const MessageCase& row : cases)
        EXPECT_TRUE(same(parsePageMessage(row.text), row.expected)) << row.text;
}

TEST(PageMessage, SendsAddressesOfTheScriptSchemeToTheScript)
{
    using enum NavigationRoute;
    // The scheme must match in case and be the whole word before the colon, so "zelomarx:close" is
    // asked about although it begins with the scheme.
    const std::tuple<std::string_view, std::string_view, NavigationRoute> cases[] = {
        {"zelomar", "zelomar:close?result=1", Script},
        {"zelomar", "zelomar", Script},
        {"zelomar", "https://example.test/zelomar:close", Ask},
        {"zelomar", "Zelomar:close", Ask},
        {"zelomar", "zelomarx:close", Ask},
        {"zelomar", "", Allow},
        // With no scheme set, as the game leaves it.
        {"", "https://example.test/", Ask},
        {"", "about:blank", Ask},
        {"", ":close", Script},
        {"", "", Script},
    };
    for (const auto& [scheme, url, route] : cases)
        EXPECT_EQ(routeNavigation(scheme, url), route) << scheme << " " << url;
}

} // namespace
