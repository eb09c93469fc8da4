#pragma once

#include "platform/engine/base/Data.h"
#include "platform/engine/base/Object.h"

#include <functional>
#include <optional>
#include <string_view>

namespace ax {

enum class PixelFormat { RGBA8, BGRA8, RGB8, RGB565, RGBA4, RGB5A1 };

/// A picture in memory, top row first, without padding. Files decode to RGBA8 with straight alpha, grey ones too.
/// Make one with `makeRef<Image>()`, on any thread.
class Image : public Object
{
public:
    /// The longest side that is decoded; a file that claims more counts as damaged.
    static constexpr int kMaxSide = 65535;

    struct Pixels
    {
        int width = 0;
        int height = 0;
        std::vector<uint8_t> rgba;
    };
    /// Gives nothing for bytes that are damaged or not of its format.
    using Decoder = std::optional<Pixels> (*)(std::span<const uint8_t> file);
    /// Adds a format to PNG, JPEG and WebP. Adding one twice does no harm.
    static void addDecoder(Decoder decoder);

    bool initWithImageFile(std::string_view path);
    bool initWithImageData(std::span<const uint8_t> file);
    /// False when there are fewer bytes than the size needs.
    bool initWithRawData(std::span<const uint8_t> pixels, int width, int height,
                         PixelFormat format = PixelFormat::RGBA8);
    /// All bytes zero.
    bool initWithSize(int width, int height, PixelFormat format = PixelFormat::RGBA8);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    PixelFormat getPixelFormat() const { return format_; }
    std::span<const uint8_t> getData() const { return pixels_; }
    std::span<uint8_t> getData() { return pixels_; }
    /// The pixels as RGBA8, whatever the format.
    std::vector<uint8_t> toRgba() const;

    /// The bytes of a file; empty on failure. JPEG drops the alpha.
    Data encodePng() const;
    Data encodeJpeg(int quality = 90) const;
    /// JPEG when the full path ends in ".jpg" or ".jpeg", else PNG.
    bool saveToFile(std::string_view fullPath) const;

private:
    int width_ = 0;
    int height_ = 0;
    PixelFormat format_ = PixelFormat::RGBA8;
    std::vector<uint8_t> pixels_;
};

/// The pixel as 0xAARRGGBB, with y counted from the bottom; 0 outside the image or without one.
uint32_t getImagePixel(const Image* image, int x, int y);
void setImagePixel(Image* image, int x, int y, uint32_t color);

} // namespace ax
