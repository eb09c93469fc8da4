#pragma once

#include "platform/engine/base/RefPtr.h"
#include "platform/engine/render/Image.h"

/// Decodes a picture file and turns it as its EXIF orientation says. Null when the bytes hold no picture.
ax::RefPtr<ax::Image> loadUprightPhoto(std::span<const uint8_t> file);
