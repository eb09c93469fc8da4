#pragma once

#include <string_view>
#include <variant>

namespace ax::ui {

/// A key that went down in a page: its code as the page's script names it.
struct PageKey
{
    int code = 0;
};

/// A click in a page, in its pixels from the top left.
struct PageClick
{
    int x = 0;
    int y = 0;
};

/// What the injected script posts: "k" and a key code, or "t" and "x:y". Numbers are read as far as their digits go,
/// missing ones as 0 and those out of range as the nearest that fits; any other text is nothing.
std::variant<std::monostate, PageKey, PageClick> parsePageMessage(std::string_view text);

enum class NavigationRoute {
    /// To the script callback, and the navigation goes on.
    Script,
    /// The should-start callback decides.
    Ask,
    Allow,
};

/// An address whose scheme (all before its first ":", or all of it) is the script interface's goes to the script.
/// With no such scheme set, that is an empty address or one that begins with ":". Other empty addresses go on.
NavigationRoute routeNavigation(std::string_view scriptScheme, std::string_view url);

} // namespace ax::ui
