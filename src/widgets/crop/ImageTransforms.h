#pragma once

// Resamples a picture through a chain of transforms of the plane.

#include <array>
#include <cstdint>
#include <span>

namespace ax {
class Image;
}

/// Row by row. It acts on the column (x, y, 1), where y counts from the bottom.
using ImageTransform = std::array<float, 9>;

/// Gives each pixel of the destination the nearest one of the transformed source, or the fill colour (0xAARRGGBB)
/// where there is none. The last transform acts first. Throws `std::domain_error` when together they flatten the plane.
void applyImageTransforms(std::span<const ImageTransform> transforms, const ax::Image* source, ax::Image* destination,
                          uint32_t fill);
