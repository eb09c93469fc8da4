#pragma once

// What a pixel of a program's window, as 0xRRGGBB, looks like to the eye.

#include <cstdint>

namespace looks {

constexpr int red(uint32_t pixel)
{
    return static_cast<int>(pixel >> 16 & 0xFF);
}
constexpr int green(uint32_t pixel)
{
    return static_cast<int>(pixel >> 8 & 0xFF);
}
constexpr int blue(uint32_t pixel)
{
    return static_cast<int>(pixel & 0xFF);
}

/// A tile's face, or paper.
constexpr bool isWhite(uint32_t pixel)
{
    return red(pixel) > 0xE8 && green(pixel) > 0xE8 && blue(pixel) > 0xE8;
}

constexpr bool isVermilion(uint32_t pixel)
{
    return red(pixel) > 0xA0 && green(pixel) < 0x50 && blue(pixel) < 0x50;
}

/// The table's cloth.
constexpr bool isFelt(uint32_t pixel)
{
    return green(pixel) > 0x50 && red(pixel) < 0x40 && blue(pixel) < 0x60;
}

} // namespace looks
