#pragma once

#include "widgets/pictures/AnimateImage.h"

/// Plays an animated PNG file; a plain one is a single frame.
class APng : public AnimateImage
{
public:
    std::string getDescription() const override { return describeAs("APng"); }

    /// A node that is to be given its file by `initWithData`.
    static APng* create();
    /// Null for a file that is too short. With 0 loops the file's own count is used.
    static APng* create(std::span<const uint8_t> file, int loops, float speed);
    /// Composes the frames and hands them over, up to the first fault in the file.
    static void load(std::span<const uint8_t> file, FrameSink& sink);
    using AnimateImage::load;

private:
    using AnimateImage::AnimateImage;
};

bool isPngData(std::span<const uint8_t> file);
bool isAnimatedPng(std::span<const uint8_t> file);
