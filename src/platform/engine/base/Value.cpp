/*
 * Converts the stored alternative to whichever type is asked for. Each reader tests the
 * alternatives in turn and falls back to a neutral result, so a mismatch never throws. Integer
 * reading leans on the double reading for what is neither a whole number nor text.
 */
#include "platform/engine/base/Value.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace ax {

namespace {

template <class Number>
Number leadingNumber(const std::string& text)
{
    Number number = 0;
    // Parses the longest numeric start, whatever the locale: "12px" gives 12. Text without one, or
    // out of range, leaves the 0.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

} // namespace

// The map is shared and const, so copies of a value refer to one map instead of duplicating it.
Value::Value(ValueMap map) : value_(std::make_shared<const ValueMap>(std::move(map))) {}

int64_t Value::asInt64() const
{
    if (const auto* whole = std::get_if<int64_t>(&value_))
        return *whole;
    if (const auto* text = std::get_if<std::string>(&value_))
        return leadingNumber<int64_t>(*text);
    const double number = asDouble();
    // Casting a double that int64_t cannot hold is undefined. NaN fails the comparison too and
    // gives 0.
    return std::abs(number) < 0x1p63 ? static_cast<int64_t>(number) : 0;
}

double Value::asDouble() const
{
    if (const auto* number = std::get_if<double>(&value_))
        return *number;
    if (const auto* whole = std::get_if<int64_t>(&value_))
        return static_cast<double>(*whole);
    if (const auto* truth = std::get_if<bool>(&value_))
        return *truth ? 1 : 0;
    if (const auto* text = std::get_if<std::string>(&value_))
        return leadingNumber<double>(*text);
    return 0;
}

std::string Value::asString() const
{
    if (const auto* text = std::get_if<std::string>(&value_))
        return *text;
    if (const auto* whole = std::get_if<int64_t>(&value_))
        return std::to_string(*whole);
    if (const auto* number = std::get_if<double>(&value_))
        return fmt::format("{}", *number);
    if (const auto* truth = std::get_if<bool>(&value_))
        return *truth ? "true" : "false";
    return {};
}

Object* Value::asObject() const
{
    const auto* object = std::get_if<RefPtr<Object>>(&value_);
    return object ? object->get() : nullptr;
}

const ValueMap& Value::asValueMap() const
{
    // Static because the result is a reference, which must outlive the call.
    static const ValueMap kEmpty;
    const auto* map = std::get_if<SharedMap>(&value_);
    return map && *map ? **map : kEmpty;
}

} // namespace ax
