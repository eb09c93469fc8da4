/*
 * Fills an image from a file, encoded bytes, raw pixels or zeros, and converts its pixels between
 * formats. Loading goes in steps: a file becomes bytes, the first decoder that accepts them yields
 * RGBA8, and that passes the same size check and copy as raw pixels. Single-pixel access and
 * format conversion go through one packed 32-bit colour, with a table that says where each format
 * keeps its channels. The decoder list is shared by the whole process and guarded by a mutex; an
 * image itself has no lock.
 */
#include "platform/engine/render/Image.h"

#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/render/ImageCodecs.h"

#include <algorithm>
#include <array>
#include <mutex>

namespace ax {
namespace {

/// Where a channel lies in a pixel that is read as a little-endian number. A channel without bits reads as full.
struct Channel
{
    int shift;
    int bits;
};

struct PixelLayout
{
    size_t bytes;
    /// Blue, green, red, alpha: the order of a packed colour's bytes.
    std::array<Channel, 4> channels;
};

/// In the order of `PixelFormat`.
constexpr PixelLayout kLayouts[] = {
    {4, {{{16, 8}, {8, 8}, {0, 8}, {24, 8}}}}, // RGBA8
    {4, {{{0, 8}, {8, 8}, {16, 8}, {24, 8}}}}, // BGRA8
    {3, {{{16, 8}, {8, 8}, {0, 8}, {0, 0}}}},  // RGB8
    {2, {{{0, 5}, {5, 6}, {11, 5}, {0, 0}}}},  // RGB565
    {2, {{{4, 4}, {8, 4}, {12, 4}, {0, 4}}}},  // RGBA4
    {2, {{{1, 5}, {6, 5}, {11, 5}, {0, 1}}}},  // RGB5A1
};

const PixelLayout& layoutOf(PixelFormat format)
{
    return kLayouts[static_cast<size_t>(format)];
}

// Widens each channel to 8 bits with rounding, so that the largest stored value becomes 255. A
// 5-bit 16 gives (16 * 255 + 15) / 31 = 132.
uint32_t readPixel(const uint8_t* pixel, const PixelLayout& layout)
{
    uint32_t stored = 0;
    for (size_t i = 0; i < layout.bytes; ++i)
        stored |= uint32_t{pixel[i]} << (8 * i);

    uint32_t color = 0;
    for (size_t i = 0; i < layout.channels.size(); ++i) {
        const auto [shift, bits] = layout.channels[i];
        const uint32_t full = (1u << bits) - 1;
        // `full` is 0 for a channel without bits, so the test also prevents a division by zero.
        color |= (bits == 0 ? 255 : ((stored >> shift & full) * 255 + full / 2) / full) << (8 * i);
    }
    return color;
}

void writePixel(uint8_t* pixel, const PixelLayout& layout, uint32_t color)
{
    uint32_t stored = 0;
    for (size_t i = 0; i < layout.channels.size(); ++i) {
        const auto [shift, bits] = layout.channels[i];
        // Keeps the top bits of the channel: 132 in 5 bits is 132 >> 3 = 16, which reads back as
        // 132. Without bits, the shift by 8 leaves nothing to store.
        stored |= (color >> (8 * i) & 0xFF) >> (8 - bits) << shift;
    }
    for (size_t i = 0; i < layout.bytes; ++i)
        pixel[i] = static_cast<uint8_t>(stored >> (8 * i));
}

std::optional<size_t> offsetOfPixel(const Image* image, int x, int y)
{
    if (!image || x < 0 || y < 0 || x >= image->getWidth() || y >= image->getHeight())
        return std::nullopt;
    // Rows lie from the top while y counts from the bottom: in a 10 by 4 RGBA8 image, (2, 0) is in
    // row 3, at byte (3 * 10 + 2) * 4 = 128.
    return (size_t(image->getHeight() - 1 - y) * image->getWidth() + x) * layoutOf(image->getPixelFormat()).bytes;
}

struct DecoderList
{
    std::mutex mutex;
    std::vector<Image::Decoder> entries{decodePng, decodeJpeg, decodeWebp};
};

DecoderList& decoderList()
{
    static DecoderList list;
    return list;
}

// Hands out a copy, so that the lock is not held while a picture decodes.
std::vector<Image::Decoder> decoders()
{
    const std::scoped_lock lock(decoderList().mutex);
    return decoderList().entries;
}

} // namespace

void Image::addDecoder(Decoder decoder)
{
    DecoderList& list = decoderList();
    const std::scoped_lock lock(list.mutex);
    // New entries go to the end, so the built-in formats are tried before them.
    if (std::ranges::find(list.entries, decoder) == list.entries.end())
        list.entries.push_back(decoder);
}

bool Image::initWithImageFile(std::string_view path)
{
    const Data file = FileUtils::getInstance()->getDataFromFile(path);
    if (initWithImageData(file.bytes()))
        return true;
    if (!file.empty())
        logWarning("The picture {} is damaged or of an unknown format", path);
    return false;
}

bool Image::initWithImageData(std::span<const uint8_t> file)
{
    if (file.empty())
        return false;
    for (const Decoder decode : decoders()) {
        // The first decoder that gives pixels settles the result; the later ones are not asked.
        if (const auto pixels = decode(file))
            return initWithRawData(pixels->rgba, pixels->width, pixels->height);
    }
    return false;
}

bool Image::initWithRawData(std::span<const uint8_t> pixels, int width, int height, PixelFormat format)
{
    // The size is checked first, so that no negative side gets into the unsigned product. Surplus
    // bytes are accepted, and the copy below leaves them out.
    if (!isSoundImageSize(width, height) || pixels.size() < layoutOf(format).bytes * width * height)
        return false;
    initWithSize(width, height, format);
    std::copy_n(pixels.begin(), pixels_.size(), pixels_.begin());
    return true;
}

bool Image::initWithSize(int width, int height, PixelFormat format)
{
    // A refused size leaves the former picture as it was.
    if (!isSoundImageSize(width, height))
        return false;
    width_ = width;
    height_ = height;
    format_ = format;
    pixels_.assign(layoutOf(format).bytes * width * height, 0);
    return true;
}

std::vector<uint8_t> Image::toRgba() const
{
    if (format_ == PixelFormat::RGBA8)
        return pixels_;
    const PixelLayout& layout = layoutOf(format_);
    std::vector<uint8_t> rgba(pixels_.size() / layout.bytes * 4);
    for (size_t i = 0; i < rgba.size() / 4; ++i)
        writePixel(&rgba[i * 4], layoutOf(PixelFormat::RGBA8), readPixel(&pixels_[i * layout.bytes], layout));
    return rgba;
}

Data Image::encodePng() const
{
    // An image that was never filled gives an empty file. The `ax::` is needed because the member
    // of the same name hides the free function.
    return pixels_.empty() ? Data() : ax::encodePng({width_, height_, toRgba()});
}

Data Image::encodeJpeg(int quality) const
{
    return pixels_.empty() ? Data() : ax::encodeJpeg({width_, height_, toRgba()}, quality);
}

bool Image::saveToFile(std::string_view fullPath) const
{
    // The endings are compared with their case, so "a.JPG" is written as PNG.
    const Data file = fullPath.ends_with(".jpg") || fullPath.ends_with(".jpeg") ? encodeJpeg() : encodePng();
    return !file.empty() && FileUtils::getInstance()->writeDataToFile(file, fullPath);
}

uint32_t getImagePixel(const Image* image, int x, int y)
{
    const auto offset = offsetOfPixel(image, x, y);
    return offset ? readPixel(&image->getData()[*offset], layoutOf(image->getPixelFormat())) : 0;
}

void setImagePixel(Image* image, int x, int y, uint32_t color)
{
    if (const auto offset = offsetOfPixel(image, x, y))
        writePixel(&image->getData()[*offset], layoutOf(image->getPixelFormat()), color);
}

} // namespace ax
