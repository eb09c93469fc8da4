/*
 * Turns a printf-style format and its type-erased arguments into text without letting a bad format
 * throw. The format is first scanned for oversized fields; then each argument leaves its variant
 * for a store that fmt's printf reads. A refusal by the scan and a `format_error` end alike, with
 * a logged warning and the raw format as the result.
 */
#include "foundation/core/FormatText.h"

#include "platform/engine/base/Log.h"

#include <fmt/args.h>
#include <fmt/printf.h>

namespace {

constexpr int kMostWidthDigits = 3;

// "%999999999d", or a "*" that takes the player's points for a width, would fill the memory with blanks.
bool asksForHugeField(std::string_view format)
{
    bool inField = false;
    int digits = 0;
    for (const char c : format) {
        // Counts one run of digits, so width and precision are measured apart: "%999d" passes,
        // "%1000d" is refused, and "%5.200f" counts 1, then 3.
        digits = inField && c >= '0' && c <= '9' ? digits + 1 : 0;
        if (digits > kMostWidthDigits || (inField && c == '*'))
            return true;
        // Digits and flag characters keep the field open. A second '%' closes it, so in "%%1000d"
        // the digits are plain text.
        inField = inField ? digits > 0 || std::string_view("-+ #.$").find(c) != std::string_view::npos : c == '%';
    }
    return false;
}

std::string unformatted(std::string_view format, std::string_view reason)
{
    ax::logWarning("cannot format \"{}\": {}", format, reason);
    return std::string(format);
}

} // namespace

std::string formatTextWith(std::string_view format, std::initializer_list<FormatArgument> arguments)
{
    if (asksForHugeField(format))
        return unformatted(format, "field too wide");

    fmt::dynamic_format_arg_store<fmt::printf_context> store;
    for (const FormatArgument& argument : arguments)
        std::visit([&](auto value) { store.push_back(value); }, argument.value);
    try {
        return fmt::vsprintf(fmt::string_view(format), fmt::printf_args(store));
    } catch (const fmt::format_error& error) {
        return unformatted(format, error.what());
    }
}
