#include "widgets/crop/ImageTransforms.h"

#include "platform/engine/render/Image.h"

#include <glm/glm.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

constexpr double kSmallestDeterminant = 1e-10;
/// The destination is filled in square blocks, so that the reads of a quarter turn stay within the cache.
constexpr int kBlockSide = 64;
constexpr size_t kRgbaSize = 4;

glm::dmat3 invertChain(std::span<const ImageTransform> transforms)
{
    glm::dmat3 product(1);
    for (const ImageTransform& transform : transforms)
        product *= glm::dmat3(glm::transpose(glm::make_mat3(transform.data())));
    if (std::abs(glm::determinant(product)) < kSmallestDeterminant)
        throw std::domain_error("Singular matrix!");
    return glm::inverse(product);
}

/// Calls `copy(x, y, column, row)` for every pixel (x, y) of the destination, with the nearest pixel of the source, or
/// with a column and row of -1 where the source has none.
template <class Copy>
void forEachPixel(const glm::dmat3& inverse, const ax::Image& source, const ax::Image& destination, Copy copy)
{
    const int width = destination.getWidth();
    const int height = destination.getHeight();
    for (int top = 0; top < height; top += kBlockSide) {
        for (int left = 0; left < width; left += kBlockSide) {
            for (int y = top; y < std::min(top + kBlockSide, height); ++y) {
                for (int x = left; x < std::min(left + kBlockSide, width); ++x) {
                    const glm::dvec3 origin = inverse * glm::dvec3(x, y, 1);
                    const double column = origin.x / origin.z + 0.5;
                    const double row = origin.y / origin.z + 0.5;
                    const bool inside =
                        column >= 0 && column < source.getWidth() && row >= 0 && row < source.getHeight();
                    copy(x, y, inside ? int(column) : -1, inside ? int(row) : -1);
                }
            }
        }
    }
}

/// Where the pixel lies among the bytes of an RGBA8 picture, whose rows run from the top.
size_t offsetOf(const ax::Image& image, int x, int y)
{
    return (size_t(image.getHeight() - 1 - y) * image.getWidth() + x) * kRgbaSize;
}

} // namespace

void applyImageTransforms(std::span<const ImageTransform> transforms, const ax::Image* source, ax::Image* destination,
                          uint32_t fill)
{
    if (!source || !destination)
        return;
    const glm::dmat3 inverse = invertChain(transforms);

    if (source->getPixelFormat() != ax::PixelFormat::RGBA8 || destination->getPixelFormat() != ax::PixelFormat::RGBA8) {
        forEachPixel(inverse, *source, *destination, [&](int x, int y, int column, int row) {
            ax::setImagePixel(destination, x, y, column >= 0 ? ax::getImagePixel(source, column, row) : fill);
        });
        return;
    }
    // Photos are RGBA8 on both sides, and their pixels are copied as they are.
    ax::Image fillPixel;
    fillPixel.initWithSize(1, 1);
    ax::setImagePixel(&fillPixel, 0, 0, fill);
    const uint8_t* from = source->getData().data();
    uint8_t* to = destination->getData().data();
    forEachPixel(inverse, *source, *destination, [&](int x, int y, int column, int row) {
        const uint8_t* pixel = column >= 0 ? from + offsetOf(*source, column, row) : fillPixel.getData().data();
        std::memcpy(to + offsetOf(*destination, x, y), pixel, kRgbaSize);
    });
}
