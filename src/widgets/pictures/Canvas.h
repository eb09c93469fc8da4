#pragma once

#include "platform/engine/base/Color.h"

#include <span>
#include <vector>

/// The picture on which the frames of an animated file are composed.
class Canvas
{
public:
    /// Counted from the top left.
    struct Region
    {
        size_t x = 0;
        size_t y = 0;
        size_t width = 0;
        size_t height = 0;
    };

    Canvas(size_t width, size_t height, ax::Color4B color = {})
        : width_(width), height_(height), pixels_(width * height, color)
    {
    }

    /// Calls `paint(pixel, index)` for the part of the region that lies on the canvas; the index counts the pixels of
    /// the whole region row by row.
    template <class Paint>
    void paint(const Region& region, Paint paint)
    {
        for (size_t row = 0; row < region.height && region.y + row < height_; ++row) {
            for (size_t column = 0; column < region.width && region.x + column < width_; ++column)
                paint(pixels_[(region.y + row) * width_ + region.x + column], row * region.width + column);
        }
    }

    void fill(const Region& region, ax::Color4B color)
    {
        paint(region, [color](ax::Color4B& pixel, size_t) { pixel = color; });
    }

    std::span<const uint8_t> rgba() const
    {
        return {reinterpret_cast<const uint8_t*>(pixels_.data()), pixels_.size() * sizeof(ax::Color4B)};
    }

private:
    size_t width_;
    size_t height_;
    std::vector<ax::Color4B> pixels_;
};
