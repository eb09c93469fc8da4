#pragma once

// printf-style formatting for format texts that come from language files and servers, and so cannot be trusted to
// match their arguments.

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

/// One argument of `formatText`: a number, a `CryptNum` or a text.
struct FormatArgument
{
    template <std::integral T>
    FormatArgument(T number)
    {
        if constexpr (sizeof(T) > sizeof(int32_t))
            value = static_cast<std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>>(number);
        else
            value = +number;
    }
    template <class T>
    requires requires(const T& number) { number.toInt64(); }
    FormatArgument(const T& number) : value(number.toInt64()) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(const char* text) : value(std::string_view(text ? text : "")) {}

    std::variant<int32_t, uint32_t, int64_t, uint64_t, double, std::string_view> value;
};

std::string formatTextWith(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// `formatText("%s has %d tai", name, tai)`. "%d" takes a whole number of any width and spare arguments are ignored.
/// A format that does not fit its arguments is logged as a warning and comes back as it is.
template <class... Args>
std::string formatText(std::string_view format, const Args&... arguments)
{
    return formatTextWith(format, {FormatArgument(arguments)...});
}
