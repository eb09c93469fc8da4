/*
 * Keeps a picture's pixels in memory until they are wanted on the GPU, then hands them over and
 * empties its own copy. `bind` does whatever is still missing at once, while repeated calls of
 * `sendToGpu` spread the same work over frames; either may take over from the other at any point.
 * They share `sentRows_`, `pixels_` and `smaller_`, which tell what is left to send, and `name_`
 * with `context_`, which tell whether the GL texture belongs to the present window. The private
 * steps that set GL state act on the bound texture, so they run only after `create` or a bind.
 */
#include "platform/engine/render/Texture2D.h"

#include "platform/engine/render/GpuDevice.h"
#include "platform/engine/render/Image.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

namespace ax {
namespace {

/// Smooth down to an eighth of the size; smaller levels would blend the neighbours in an atlas.
constexpr GLint kLastMipmapLevel = 2;

size_t bytesPerPixel(Texture2D::Format format)
{
    return format == Texture2D::Format::Alpha ? 1 : 4;
}

GLenum glFormat(Texture2D::Format format)
{
    // The single channel travels as red; `create` has it read as the other three too.
    return format == Texture2D::Format::Alpha ? GL_RED : GL_RGBA;
}

void premultiply(std::span<uint8_t> rgba)
{
    // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100. Opaque
    // pixels would not change and are skipped.
    for (size_t i = 0; i < rgba.size(); i += 4) {
        const int alpha = rgba[i + 3];
        for (size_t channel = i; alpha < 255 && channel < i + 3; ++channel)
            rgba[channel] = static_cast<uint8_t>((rgba[channel] * alpha + 127) / 255);
    }
}

/// Keeps every other pixel of every other row.
void halve(std::vector<uint8_t>& pixels, int& width, int& height, size_t pixelBytes)
{
    // The write position never overtakes the read position, so no pixel is lost before it is read.
    // A 5 by 3 picture keeps columns 0, 2 and 4 of rows 0 and 2, hence the sizes rounded up below.
    size_t kept = 0;
    for (size_t y = 0; y < size_t(height); y += 2) {
        for (size_t x = 0; x < size_t(width); x += 2, kept += pixelBytes)
            std::memmove(&pixels[kept], &pixels[(y * width + x) * pixelBytes], pixelBytes);
    }
    width = (width + 1) / 2;
    height = (height + 1) / 2;
}

int smallerSide(int side)
{
    // GL rounds each level's side down, but not below one: 5, 2, 1, 1.
    return std::max(side / 2, 1);
}

/// The levels after the first, each of the one before averaged over two by two pixels, of the sizes that GL gives
/// them; with premultiplied alpha the average needs no weights.
std::vector<std::vector<uint8_t>> shrink(const std::vector<uint8_t>& pixels, int width, int height, size_t pixelBytes)
{
    std::vector<std::vector<uint8_t>> levels;
    const std::vector<uint8_t>* source = &pixels;
    for (GLint level = 1; level <= kLastMipmapLevel; ++level) {
        const int smallWidth = smallerSide(width);
        const int smallHeight = smallerSide(height);
        std::vector<uint8_t> small(smallWidth * smallHeight * pixelBytes);
        for (int y = 0; y < smallHeight; ++y) {
            // The limit matters for a side of one pixel, where the same row counts twice. Of an
            // odd side of 5 the last pixel goes into no average, as the smaller side is 2.
            const size_t rows[] = {size_t(2 * y), size_t(std::min(2 * y + 1, height - 1))};
            for (int x = 0; x < smallWidth; ++x) {
                const size_t columns[] = {size_t(2 * x), size_t(std::min(2 * x + 1, width - 1))};
                for (size_t channel = 0; channel < pixelBytes; ++channel) {
                    // Starting at 2 rounds the average to the nearest: 10, 10, 11 and 11 give 44 /
                    // 4 = 11.
                    int sum = 2;
                    for (const size_t row : rows) {
                        for (const size_t column : columns)
                            sum += (*source)[(row * width + column) * pixelBytes + channel];
                    }
                    small[(size_t(y) * smallWidth + x) * pixelBytes + channel] = static_cast<uint8_t>(sum / 4);
                }
            }
        }
        levels.push_back(std::move(small));
        // Set anew after each `push_back`, which may move the levels that are already there.
        source = &levels.back();
        width = smallWidth;
        height = smallHeight;
    }
    return levels;
}

} // namespace

RefPtr<Texture2D> Texture2D::fromImageWithMipmaps(const Image& image)
{
    RefPtr<Texture2D> texture = fromImage(image);
    // Four bytes a pixel, as `fromImage` makes nothing but RGBA. The levels wait in `smaller_`,
    // and drawing samples them only after `requestMipmaps`.
    if (texture)
        texture->smaller_ = shrink(texture->pixels_, texture->width_, texture->height_, 4);
    return texture;
}

RefPtr<Texture2D> Texture2D::fromImage(const Image& image)
{
    std::vector<uint8_t> pixels = image.toRgba();
    if (pixels.empty())
        return nullptr;
    premultiply(pixels);
    return RefPtr<Texture2D>::adopt(
        new Texture2D(image.getWidth(), image.getHeight(), Format::Rgba, std::move(pixels), Mipmaps::NotYetNeeded));
}

RefPtr<Texture2D> Texture2D::blank(int width, int height, Format format)
{
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    // No pixels are stored yet: `updateRegion` or `upload` fills in zeros, which are transparent.
    return RefPtr<Texture2D>::adopt(new Texture2D(width, height, format, {}, Mipmaps::Never));
}

Texture2D::Texture2D(int width, int height, Format format, std::vector<uint8_t> pixels, Mipmaps mipmaps)
    : width_(width), height_(height), format_(format), pixels_(std::move(pixels)), mipmaps_(mipmaps)
{
    alive_.fetch_add(1, std::memory_order_relaxed);
}

Texture2D::~Texture2D()
{
    alive_.fetch_sub(1, std::memory_order_relaxed);
    if (isOnGpu())
        glDeleteTextures(1, &name_);
}

bool Texture2D::isOnGpu() const
{
    // A GL name means something only in the context that made it. After a change of window the old
    // name counts as absent, so it is neither bound nor deleted, where it might denote another
    // texture.
    return name_ != 0 && context_ == GpuDevice::currentId();
}

void Texture2D::updateRegion(int x, int y, int width, int height, std::span<const uint8_t> pixels)
{
    const size_t pixelBytes = bytesPerPixel(format_);
    const size_t rowBytes = width * pixelBytes;
    const bool fits = x >= 0 && y >= 0 && width > 0 && height > 0 && x + width <= width_ && y + height <= height_;
    // An area that reaches outside, or too few bytes, leaves the texture unchanged without a
    // report.
    if (!fits || pixels.size() < rowBytes * height)
        return;

    if (isOnGpu()) {
        bind();
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, glFormat(format_), GL_UNSIGNED_BYTE, pixels.data());
        return;
    }
    // The first area given to a blank texture makes room for the whole, with zeros around it. In
    // an RGBA texture 100 wide, an area at (10, 5) starts at byte (5 * 100 + 10) * 4 = 2040.
    pixels_.resize(pixelBytes * width_ * height_);
    for (int row = 0; row < height; ++row)
        std::copy_n(&pixels[row * rowBytes], rowBytes, &pixels_[(size_t(y + row) * width_ + x) * pixelBytes]);
}

void Texture2D::setRepeating(bool repeating)
{
    repeating_ = repeating;
    // Only noted here, as there may be no window yet; the next `bind` passes it to GL.
    samplingChanged_ = true;
}

void Texture2D::setSmooth(bool smooth)
{
    smooth_ = smooth;
    samplingChanged_ = true;
}

unsigned Texture2D::bind()
{
    if (!isOnGpu()) {
        upload();
    } else {
        glBindTexture(GL_TEXTURE_2D, name_);
        // A picture sent halfway in bands gets the rest in one go, as it is about to be drawn.
        if (sentRows_ < height_)
            sendRows(height_ - sentRows_);
    }
    // Comes after the rows, since the GPU may make the levels from the whole base, and before the
    // sampling, whose filter depends on them.
    if (mipmaps_ == Mipmaps::Requested)
        makeMipmaps();
    if (std::exchange(samplingChanged_, false))
        applySampling();
    return name_;
}

bool Texture2D::sendToGpu(size_t bytes)
{
    // Without a window there is nothing to wait for; the pixels stay here for a later `bind`.
    if (GpuDevice::currentId() == 0)
        return true;
    if (isOnGpu())
        glBindTexture(GL_TEXTURE_2D, name_);
    else if (!startSending())
        upload();
    // At least one row, so that each call gets further. With 4 MiB a call, a picture 2048 wide has
    // rows of 8192 bytes and goes in bands of 512; at 2048 high it takes four calls, and a fifth
    // if it has smaller pictures.
    if (sentRows_ < height_)
        sendRows(static_cast<int>(std::max<size_t>(bytes / (bytesPerPixel(format_) * width_), 1)));
    else if (!smaller_.empty())
        sendSmaller();
    return sentRows_ == height_ && smaller_.empty();
}

void Texture2D::create()
{
    context_ = GpuDevice::currentId();
    // A new GL texture has GL's own sampling, whose default filter expects mipmaps, so this
    // texture's must be applied again.
    samplingChanged_ = true;
    smallerOnGpu_ = false;
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    if (format_ == Format::Alpha) {
        // A stored 128 is read as 128 in all four channels, which is premultiplied white at half
        // opacity.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
    // Levels made in an earlier window are not in this new texture and have to be made again.
    if (mipmaps_ == Mipmaps::Made)
        requestMipmaps();
}

void Texture2D::upload()
{
    create();
    std::vector<uint8_t> pixels = std::exchange(pixels_, {});
    pixels.resize(bytesPerPixel(format_) * width_ * height_);
    GLint limit = kMaxSide;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    int width = width_;
    int height = height_;
    // With a limit of 4096, 10000 by 3000 becomes 5000 by 1500, then 2500 by 750. `width_` and
    // `height_` stay, so content sizes and texture coordinates, which are fractions, still hold.
    // The prepared levels no longer fit the halved base and are dropped.
    while (std::max(width, height) > limit) {
        halve(pixels, width, height, bytesPerPixel(format_));
        smaller_.clear();
    }
    glTexImage2D(GL_TEXTURE_2D, 0, format_ == Format::Alpha ? GL_R8 : GL_RGBA8, width, height, 0, glFormat(format_),
                 GL_UNSIGNED_BYTE, pixels.data());
    sentRows_ = height_;
}

bool Texture2D::startSending()
{
    GLint limit = kMaxSide;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    // Decided before `create`, so that the `upload` which then follows makes the only GL name.
    if (pixels_.empty() || std::max(width_, height_) > limit)
        return false;
    create();
    // Null reserves the storage with undefined contents, so it must not be drawn before its last
    // row is in; `bind` sees to that.
    glTexImage2D(GL_TEXTURE_2D, 0, format_ == Format::Alpha ? GL_R8 : GL_RGBA8, width_, height_, 0, glFormat(format_),
                 GL_UNSIGNED_BYTE, nullptr);
    sentRows_ = 0;
    return true;
}

void Texture2D::sendRows(int rows)
{
    rows = std::min(rows, height_ - sentRows_);
    const size_t rowBytes = bytesPerPixel(format_) * width_;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, sentRows_, width_, rows, glFormat(format_), GL_UNSIGNED_BYTE,
                    &pixels_[sentRows_ * rowBytes]);
    sentRows_ += rows;
    // Kept whole until the last band, so that sending can start again from the first row if the
    // window changes midway.
    if (sentRows_ == height_)
        pixels_ = {};
}

void Texture2D::makeMipmaps()
{
    if (!smaller_.empty())
        sendSmaller();
    // Levels sent beforehand, just now or by `sendToGpu`, must not be made a second time.
    if (!smallerOnGpu_) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLastMipmapLevel);
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    mipmaps_ = Mipmaps::Made;
    // The minifying filter may use the levels only from now on.
    samplingChanged_ = true;
}

// Those made on a worker, of a picture that was not halved as too large for the GPU. Sampled only once its mipmaps are
// made, as the base alone is until then.
void Texture2D::sendSmaller()
{
    // GL takes a mipmapped texture as complete only if it has each level up to the maximum, so the
    // maximum is lowered to the last one sent.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLastMipmapLevel);
    int width = width_;
    int height = height_;
    for (GLint level = 1; level <= kLastMipmapLevel; ++level) {
        width = smallerSide(width);
        height = smallerSide(height);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     smaller_[level - 1].data());
    }
    smaller_ = {};
    smallerOnGpu_ = true;
}

void Texture2D::applySampling()
{
    const GLint filter = smooth_ ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Picks the one level nearest in size and smooths within it. Hard pixels ignore the levels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    smooth_ && mipmaps_ == Mipmaps::Made ? GL_LINEAR_MIPMAP_NEAREST : filter);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, repeating_ ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

} // namespace ax
