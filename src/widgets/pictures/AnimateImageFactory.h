#pragma once

// Chooses among the classes of animated pictures by the bytes of a file.

#include "widgets/pictures/AnimateImage.h"

/// A node that is already decoding, for any PNG, WebP or GIF file, animated or not; otherwise null.
AnimateImage* createAnimateImage(std::span<const uint8_t> file, int loops, float speed);
bool isAnimatedImageData(std::span<const uint8_t> file);
