#include "platform/engine/render/Texture2D.h"

#include "platform/engine/render/GpuDevice.h"
#include "platform/engine/render/Image.h"

#include <epoxy/gl.h>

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
    return format == Texture2D::Format::Alpha ? GL_RED : GL_RGBA;
}

void premultiply(std::span<uint8_t> rgba)
{
    for (size_t i = 0; i < rgba.size(); i += 4) {
        const int alpha = rgba[i + 3];
        for (size_t channel = i; alpha < 255 && channel < i + 3; ++channel)
            rgba[channel] = static_cast<uint8_t>((rgba[channel] * alpha + 127) / 255);
    }
}

/// Keeps every other pixel of every other row.
void halve(std::vector<uint8_t>& pixels, int& width, int& height, size_t pixelBytes)
{
    size_t kept = 0;
    for (size_t y = 0; y < size_t(height); y += 2) {
        for (size_t x = 0; x < size_t(width); x += 2, kept += pixelBytes)
            std::memmove(&pixels[kept], &pixels[(y * width + x) * pixelBytes], pixelBytes);
    }
    width = (width + 1) / 2;
    height = (height + 1) / 2;
}

} // namespace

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
    return name_ != 0 && context_ == GpuDevice::currentId();
}

void Texture2D::updateRegion(int x, int y, int width, int height, std::span<const uint8_t> pixels)
{
    const size_t pixelBytes = bytesPerPixel(format_);
    const size_t rowBytes = width * pixelBytes;
    const bool fits = x >= 0 && y >= 0 && width > 0 && height > 0 && x + width <= width_ && y + height <= height_;
    if (!fits || pixels.size() < rowBytes * height)
        return;

    if (isOnGpu()) {
        bind();
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, glFormat(format_), GL_UNSIGNED_BYTE, pixels.data());
        return;
    }
    pixels_.resize(pixelBytes * width_ * height_);
    for (int row = 0; row < height; ++row)
        std::copy_n(&pixels[row * rowBytes], rowBytes, &pixels_[(size_t(y + row) * width_ + x) * pixelBytes]);
}

void Texture2D::setRepeating(bool repeating)
{
    repeating_ = repeating;
    samplingChanged_ = true;
}

void Texture2D::setSmooth(bool smooth)
{
    smooth_ = smooth;
    samplingChanged_ = true;
}

unsigned Texture2D::bind()
{
    if (isOnGpu())
        glBindTexture(GL_TEXTURE_2D, name_);
    else
        upload();
    if (mipmaps_ == Mipmaps::Requested)
        makeMipmaps();
    if (std::exchange(samplingChanged_, false))
        applySampling();
    return name_;
}

void Texture2D::upload()
{
    context_ = GpuDevice::currentId();
    samplingChanged_ = true;
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);

    std::vector<uint8_t> pixels = std::exchange(pixels_, {});
    pixels.resize(bytesPerPixel(format_) * width_ * height_);
    GLint limit = kMaxSide;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    int width = width_;
    int height = height_;
    while (std::max(width, height) > limit)
        halve(pixels, width, height, bytesPerPixel(format_));
    glTexImage2D(GL_TEXTURE_2D, 0, format_ == Format::Alpha ? GL_R8 : GL_RGBA8, width, height, 0, glFormat(format_),
                 GL_UNSIGNED_BYTE, pixels.data());
    if (format_ == Format::Alpha) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
    if (mipmaps_ == Mipmaps::Made)
        requestMipmaps();
}

void Texture2D::makeMipmaps()
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLastMipmapLevel);
    glGenerateMipmap(GL_TEXTURE_2D);
    mipmaps_ = Mipmaps::Made;
    samplingChanged_ = true;
}

void Texture2D::applySampling()
{
    const GLint filter = smooth_ ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    smooth_ && mipmaps_ == Mipmaps::Made ? GL_LINEAR_MIPMAP_NEAREST : filter);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, repeating_ ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

} // namespace ax
