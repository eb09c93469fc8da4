#pragma once

#include "foundation/core/Function.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

/// A text that the program holds only masked, so that it cannot be read off the program file. It is masked while
/// the program is built, with the same key that `Function::xorText` holds at run time, and so gives the same bytes
/// in every build.
template <size_t Length>
class MaskedText
{
public:
    consteval MaskedText(const char (&plain)[Length + 1], std::string_view key)
    {
        if (key.empty())
            throw "a text cannot be masked with an empty key";
        for (size_t i = 0; i < Length; ++i)
            bytes_[i] = static_cast<char>(plain[i] ^ key[i % key.size()]);
    }

    /// Right only after `Function::init` has been given the key.
    std::string text() const { return Function::xorText({bytes_.data(), Length}); }

private:
    std::array<char, Length> bytes_{};
};

template <size_t Size>
MaskedText(const char (&)[Size], std::string_view) -> MaskedText<Size - 1>;
