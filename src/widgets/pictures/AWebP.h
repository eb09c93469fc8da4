#pragma once

#include "widgets/pictures/AnimateImage.h"

/// Plays an animated WebP file.
class AWebP : public AnimateImage
{
public:
    std::string getDescription() const override { return describeAs("AWebP"); }

    /// A node that is to be given its file by `initWithData`.
    static AWebP* create();
    /// Null for a file that is too short. The file's own loop count replaces the one given.
    static AWebP* create(std::span<const uint8_t> file, int loops, float speed);
    /// Composes the frames and hands them over, up to the first fault in the file.
    static void load(std::span<const uint8_t> file, FrameSink& sink);
    using AnimateImage::load;

private:
    using AnimateImage::AnimateImage;
};

bool isWebPData(std::span<const uint8_t> file);
bool isAnimatedWebP(std::span<const uint8_t> file);
