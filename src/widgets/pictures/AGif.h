#pragma once

#include "widgets/pictures/AnimateImage.h"

/// Plays an animated GIF file.
class AGif : public AnimateImage
{
public:
    std::string getDescription() const override { return describeAs("AGif"); }

    /// A node that is to be given its file by `initWithData`.
    static AGif* create();
    /// Null for a file that is too short. 0 loops means for ever: the file's own count is not read.
    static AGif* create(std::span<const uint8_t> file, int loops, float speed);
    /// Composes the frames and hands them over, up to the first fault in the file.
    static void load(std::span<const uint8_t> file, FrameSink& sink);
    using AnimateImage::load;

private:
    using AnimateImage::AnimateImage;
};

bool isGifData(std::span<const uint8_t> file);
/// Whether it is a whole GIF file of more than one image. Nothing is decompressed for this.
bool isAnimatedGif(std::span<const uint8_t> file);
