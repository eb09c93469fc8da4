/*
 * Probes the bytes as PNG, WebP and GIF in turn and lets the matching class start decoding. A
 * recognised file still gives null when that class refuses it.
 */
#include "widgets/pictures/AnimateImageFactory.h"

#include "widgets/pictures/AGif.h"
#include "widgets/pictures/APng.h"
#include "widgets/pictures/AWebP.h"

AnimateImage* createAnimateImage(std::span<const uint8_t> file, int loops, float speed)
{
    if (isPngData(file))
        return APng::create(file, loops, speed);
    if (isWebPData(file))
        return AWebP::create(file, loops, speed);
    if (isGifData(file))
        return AGif::create(file, loops, speed);
    return nullptr;
}

bool isAnimatedImageData(std::span<const uint8_t> file)
{
    return isAnimatedPng(file) || isAnimatedWebP(file) || isAnimatedGif(file);
}
