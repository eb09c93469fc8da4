#pragma once

// The picture formats that `Image` knows by itself. Decoders give nothing for a damaged or foreign file.

#include "platform/engine/render/Image.h"

namespace ax {

/// Whether a picture of that size is one that may be held in memory.
bool isSoundImageSize(int64_t width, int64_t height);

std::optional<Image::Pixels> decodePng(std::span<const uint8_t> file);
std::optional<Image::Pixels> decodeJpeg(std::span<const uint8_t> file);
std::optional<Image::Pixels> decodeWebp(std::span<const uint8_t> file);

Data encodePng(const Image::Pixels& pixels);
Data encodeJpeg(const Image::Pixels& pixels, int quality);

} // namespace ax
