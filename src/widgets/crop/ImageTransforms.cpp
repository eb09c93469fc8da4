#include "widgets/crop/ImageTransforms.h"

#include "platform/engine/render/Image.h"

#include <glm/glm.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <stdexcept>

namespace {

constexpr double kSmallestDeterminant = 1e-10;

glm::dmat3 invertChain(std::span<const ImageTransform> transforms)
{
    glm::dmat3 product(1);
    for (const ImageTransform& transform : transforms)
        product *= glm::dmat3(glm::transpose(glm::make_mat3(transform.data())));
    if (std::abs(glm::determinant(product)) < kSmallestDeterminant)
        throw std::domain_error("Singular matrix!");
    return glm::inverse(product);
}

} // namespace

void applyImageTransforms(std::span<const ImageTransform> transforms, const ax::Image* source, ax::Image* destination,
                          uint32_t fill)
{
    if (!source || !destination)
        return;
    const glm::dmat3 inverse = invertChain(transforms);
    for (int y = 0; y < destination->getHeight(); ++y) {
        for (int x = 0; x < destination->getWidth(); ++x) {
            const glm::dvec3 origin = inverse * glm::dvec3(x, y, 1);
            const double column = origin.x / origin.z + 0.5;
            const double row = origin.y / origin.z + 0.5;
            const bool inside = column >= 0 && column < source->getWidth() && row >= 0 && row < source->getHeight();
            ax::setImagePixel(destination, x, y, inside ? ax::getImagePixel(source, int(column), int(row)) : fill);
        }
    }
}
