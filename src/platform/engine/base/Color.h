/*
 * Defines three colour types, with byte channels without and with alpha and with float channels,
 * and the conversions between them. `Color4B` is the hub: packed ARGB values and `Color4F` both
 * pass through it. Conversions by constructor are explicit, so that alpha or precision is not lost
 * unnoticed. Since the types refer to each other, some members are declared inside their struct
 * and defined once the other type is complete.
 */
#pragma once

// Colours with straight (not premultiplied) alpha. Packed colours are 0xRRGGBB or 0xAARRGGBB.

#include <algorithm>
#include <cstdint>

namespace ax {

struct Color4B;
struct Color4F;

/// The product of two channels that count 255 as one.
constexpr uint8_t scaleChannel(uint8_t channel, uint8_t factor)
{
    // Rounds down: 128 * 128 / 255 gives 64. A factor of 255 leaves the channel as it is, and 0
    // clears it. The product is computed as `int`, so it does not overflow.
    return static_cast<uint8_t>(channel * factor / 255);
}

struct Color3B
{
    uint8_t r = 0, g = 0, b = 0;

    constexpr Color3B() = default;
    constexpr Color3B(uint8_t r, uint8_t g, uint8_t b) : r(r), g(g), b(b) {}
    // Bits above the lowest 24 are ignored, which lets `Color4B` hand over a whole ARGB value:
    // 0x80FF0000 gives red 255 here and alpha 128 there.
    constexpr explicit Color3B(uint32_t rgb) : r(rgb >> 16 & 0xFF), g(rgb >> 8 & 0xFF), b(rgb & 0xFF) {}
    constexpr explicit Color3B(const Color4B& color);

    constexpr bool operator==(const Color3B&) const = default;
    /// This colour tinted by the other.
    constexpr Color3B operator*(const Color3B& tint) const
    {
        return {scaleChannel(r, tint.r), scaleChannel(g, tint.g), scaleChannel(b, tint.b)};
    }

    constexpr Color4B toColor4B() const;
    constexpr uint32_t packed() const { return uint32_t{r} << 16 | uint32_t{g} << 8 | b; }

    // Only declared here, because the struct is still incomplete; the `constexpr` definitions are
    // at the end of the file.
    static const Color3B WHITE, BLACK, GRAY, RED, GREEN, BLUE, YELLOW;
};

struct Color4B
{
    // A default colour is transparent black, equal to `TRANSPARENT`, and not opaque like `BLACK`.
    uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}
    constexpr explicit Color4B(const Color3B& color, uint8_t a = 255) : r(color.r), g(color.g), b(color.b), a(a) {}
    constexpr explicit Color4B(uint32_t argb) : Color4B(Color3B(argb), static_cast<uint8_t>(argb >> 24)) {}
    constexpr explicit Color4B(const Color4F& color);

    constexpr bool operator==(const Color4B&) const = default;

    // Alpha is widened to unsigned first: as an `int`, a value of 128 or more would be shifted
    // into the sign bit.
    constexpr uint32_t packed() const { return uint32_t{a} << 24 | Color3B(*this).packed(); }

    static const Color4B WHITE, BLACK, GRAY, RED, GREEN, BLUE, YELLOW, TRANSPARENT;
};

/// Channels from 0 to 1.
struct Color4F
{
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color4F() = default;
    constexpr Color4F(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}
    constexpr explicit Color4F(const Color4B& color)
        : r(color.r / 255.f), g(color.g / 255.f), b(color.b / 255.f), a(color.a / 255.f)
    {
    }
    constexpr explicit Color4F(uint32_t argb) : Color4F(Color4B(argb)) {}

    constexpr bool operator==(const Color4F&) const = default;
};

constexpr Color3B::Color3B(const Color4B& color) : r(color.r), g(color.g), b(color.b) {}

constexpr Color4B Color3B::toColor4B() const
{
    return Color4B(*this);
}

constexpr Color4B::Color4B(const Color4F& color)
{
    // std::lround is not constexpr; adding a half rounds well enough here, as the value is never negative.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    const auto toByte = [](float value) { return static_cast<uint8_t>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f); };
    *this = {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};
inline constexpr Color3B Color3B::GRAY{166, 166, 166};
inline constexpr Color3B Color3B::RED{255, 0, 0};
inline constexpr Color3B Color3B::GREEN{0, 255, 0};
inline constexpr Color3B Color3B::BLUE{0, 0, 255};
inline constexpr Color3B Color3B::YELLOW{255, 255, 0};

// The alpha comes from the constructor's default of 255.
inline constexpr Color4B Color4B::WHITE{Color3B::WHITE};
inline constexpr Color4B Color4B::BLACK{Color3B::BLACK};
inline constexpr Color4B Color4B::GRAY{Color3B::GRAY};
inline constexpr Color4B Color4B::RED{Color3B::RED};
inline constexpr Color4B Color4B::GREEN{Color3B::GREEN};
inline constexpr Color4B Color4B::BLUE{Color3B::BLUE};
inline constexpr Color4B Color4B::YELLOW{Color3B::YELLOW};
inline constexpr Color4B Color4B::TRANSPARENT{0, 0, 0, 0};

} // namespace ax
