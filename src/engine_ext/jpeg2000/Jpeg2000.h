#pragma once

// Teaches `ax::Image` JPEG 2000, once `decodeJpeg2000ToBmp` has been handed to `Image::addDecoder`.

#include "platform/engine/render/Image.h"

namespace ax {

enum class Jpeg2000Kind { None = -1, Codestream, Jp2 };

Jpeg2000Kind probeJpeg2000(std::span<const uint8_t> file);
/// The pixels are opaque: an alpha component is dropped. Nothing for a foreign or damaged file, or for samples of
/// fewer than 8 bits.
std::optional<Image::Pixels> decodeJpeg2000ToBmp(std::span<const uint8_t> file);

} // namespace ax
