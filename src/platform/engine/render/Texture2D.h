#pragma once

#include "platform/engine/base/Geometry.h"
#include "platform/engine/base/Object.h"
#include "platform/engine/base/RefPtr.h"

#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

namespace ax {

class Image;

/// A picture for the GPU, with premultiplied alpha. It goes there when it is first drawn, so textures can be made
/// without a window and on any thread. One that has been drawn loses its pixels with the window.
class Texture2D : public Object
{
public:
    enum class Format {
        Rgba,
        /// One byte a pixel, drawn as white of that opacity.
        Alpha,
    };

    /// The longest side of a blank texture.
    static constexpr int kMaxSide = 16384;

    /// Stays smooth when drawn far smaller than it is. An image that is too large for the GPU keeps its size and loses
    /// detail. Null for an empty image.
    static RefPtr<Texture2D> fromImage(const Image& image);
    /// The same, with the smaller pictures that drawing it shrunk takes worked out now, so that the main thread has
    /// none to make when it is first shown: for a picture prepared on a worker that is drawn smaller.
    static RefPtr<Texture2D> fromImageWithMipmaps(const Image& image);
    /// A transparent texture, to be filled by `updateRegion` or drawn into.
    static RefPtr<Texture2D> blank(int width, int height, Format format = Format::Rgba);
    ~Texture2D() override;

    /// How many textures exist at this moment, cached or not, on the GPU or not; a count that keeps growing is a leak.
    static int getAliveCount() { return alive_.load(std::memory_order_relaxed); }

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    Size getContentSizeInPixels() const { return getContentSize(); }

    /// Replaces an area of a blank texture, counted from the top left, by rows in its format (premultiplied).
    void updateRegion(int x, int y, int width, int height, std::span<const uint8_t> pixels);
    /// Tiles the picture where an area reaches beyond it, instead of stretching its edge.
    void setRepeating(bool repeating);
    /// Off, pixels are drawn as hard squares.
    void setSmooth(bool smooth);

    // For the renderer

    /// Mipmaps cost a software driver a fifth of its time, so a picture gets them only once it needs them.
    bool lacksMipmaps() const { return mipmaps_ == Mipmaps::NotYetNeeded; }
    void requestMipmaps() { mipmaps_ = Mipmaps::Requested; }
    /// Makes it the current GL texture and returns its GL name.
    unsigned bind();
    /// Sends the next part of it to the GPU, a band of rows of about so many bytes or the smaller pictures that it
    /// has, so that a large picture reaches it over a few frames and the frame that first draws it sends nothing;
    /// true once all of it is there, or at once without a window. A picture drawn meanwhile is drawn whole.
    bool sendToGpu(size_t bytes);

private:
    enum class Mipmaps { Never, NotYetNeeded, Requested, Made };

    Texture2D(int width, int height, Format format, std::vector<uint8_t> pixels, Mipmaps mipmaps);

    bool isOnGpu() const;
    /// A new GL name for it, bound.
    void create();
    /// All of it at once.
    void upload();
    /// Room on the GPU for all of it, to be filled by bands of rows; false if it is too large for the GPU or blank.
    bool startSending();
    void sendRows(int rows);
    /// Has the smaller pictures that were made beforehand sampled, or the GPU make them from the picture.
    void makeMipmaps();
    void sendSmaller();
    void applySampling();

    int width_;
    int height_;
    Format format_;
    /// Empty once they are on the GPU.
    std::vector<uint8_t> pixels_;
    /// Those of the rows that have been sent, while it is sent in bands.
    int sentRows_ = 0;
    /// The smaller pictures, made on the CPU, from the second on; empty once they are on the GPU. A software driver
    /// takes far longer to make them, the first time above all.
    std::vector<std::vector<uint8_t>> smaller_;
    bool smallerOnGpu_ = false;
    Mipmaps mipmaps_;
    bool repeating_ = false;
    bool smooth_ = true;
    bool samplingChanged_ = true;
    unsigned name_ = 0;
    unsigned context_ = 0;

    /// Textures are made on workers too.
    static inline std::atomic<int> alive_ = 0;
};

} // namespace ax
