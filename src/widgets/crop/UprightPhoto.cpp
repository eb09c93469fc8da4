#include "widgets/crop/UprightPhoto.h"

#include "widgets/crop/ImageTransforms.h"

#include <libexif/exif-data.h>

#include <memory>

using namespace ax;

namespace {

enum Orientation { Upright = 1, Mirrored, HalfTurn, Flipped, Transposed, NeedsRightTurn, Transverse, NeedsLeftTurn };

/// 0 when the file names none.
int readOrientation(std::span<const uint8_t> file)
{
    const std::unique_ptr<ExifData, decltype(&exif_data_unref)> exif(
        exif_data_new_from_data(file.data(), static_cast<unsigned>(file.size())), exif_data_unref);
    const ExifEntry* entry = exif ? exif_content_get_entry(exif->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION) : nullptr;
    if (!entry || entry->format != EXIF_FORMAT_SHORT || entry->size < sizeof(ExifShort))
        return 0;
    return exif_get_short(entry->data, exif_data_get_byte_order(exif.get()));
}

/// Empty when there is nothing to correct.
std::vector<ImageTransform> correctionsFor(int orientation, const Image& stored)
{
    const auto right = static_cast<float>(stored.getWidth() - 1);
    const auto top = static_cast<float>(stored.getHeight() - 1);
    const ImageTransform mirror{-1, 0, right, 0, 1, 0, 0, 0, 1};
    const ImageTransform flip{1, 0, 0, 0, -1, top, 0, 0, 1};
    const ImageTransform swapAxes{0, 1, 0, 1, 0, 0, 0, 0, 1};

    switch (orientation) {
    case Mirrored:
        return {mirror};
    case HalfTurn:
        return {mirror, flip};
    case Flipped:
        return {flip};
    case Transposed:
        return {swapAxes, mirror, flip};
    case NeedsRightTurn:
        return {swapAxes, mirror};
    case Transverse:
        return {swapAxes};
    case NeedsLeftTurn:
        return {swapAxes, flip};
    default:
        return {};
    }
}

} // namespace

RefPtr<Image> loadUprightPhoto(std::span<const uint8_t> file)
{
    const auto stored = makeRef<Image>();
    if (!stored->initWithImageData(file))
        return nullptr;
    const int orientation = readOrientation(file);
    const std::vector<ImageTransform> corrections = correctionsFor(orientation, *stored);
    if (corrections.empty())
        return stored;

    const auto upright = makeRef<Image>();
    if (orientation >= Transposed)
        upright->initWithSize(stored->getHeight(), stored->getWidth());
    else
        upright->initWithSize(stored->getWidth(), stored->getHeight());
    applyImageTransforms(corrections, stored, upright, 0);
    return upright;
}
