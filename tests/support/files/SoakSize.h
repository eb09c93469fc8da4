#pragma once

#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

/// How much a long test does: the positive count in the environment variable of that name, or else the default,
/// which keeps the test short enough for every build.
inline int soakSize(const char* variable, int defaultSize)
{
    const char* text = std::getenv(variable);
    if (!text)
        return defaultSize;
    const std::string_view value(text);
    int size = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    if (error != std::errc{} || end != value.data() + value.size() || size <= 0)
        throw std::invalid_argument(std::string(variable) + " is not a positive count: " + std::string(value));
    return size;
}
