/*
 * Decodes a photo, reads its orientation from the same bytes, and resamples it when the
 * orientation asks for a change. Bytes that cannot be decoded give null before the EXIF data is
 * looked at. The chain from transformsFor decides the rest: when it is empty, the decoded picture
 * itself is returned and no second image is made.
 */
#include "widgets/crop/UprightPhoto.h"

#include "widgets/crop/ImageTransforms.h"

#include <libexif/exif-data.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

using namespace ax;

namespace {

// The values are those of the EXIF tag, 1 to 8. From Transposed on, width and height change
// places, and loadUprightPhoto relies on this order.
enum Orientation { Upright = 1, Mirrored, HalfTurn, Flipped, Transposed, NeedsRightTurn, Transverse, NeedsLeftTurn };

/// 0 when the file names none.
int readOrientation(std::span<const uint8_t> file)
{
    const std::unique_ptr<ExifData, decltype(&exif_data_unref)> exif(
        exif_data_new_from_data(file.data(), static_cast<unsigned>(file.size())), exif_data_unref);
    const ExifEntry* entry = exif ? exif_content_get_entry(exif->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION) : nullptr;
    // Format and size are checked before two bytes are read. The entry belongs to exif and is
    // released with it.
    if (!entry || entry->format != EXIF_FORMAT_SHORT || entry->size < sizeof(ExifShort))
        return 0;
    return exif_get_short(entry->data, exif_data_get_byte_order(exif.get()));
}

constexpr ImageTransform kMirror = {-1, 0, 0, 0, 1, 0, 0, 0, 1};

/// Counterclockwise, as the plane's y counts upwards.
ImageTransform turn(int degrees)
{
    const float angle = static_cast<float>(degrees) * std::numbers::pi_v<float> / 180;
    return {std::cos(angle), -std::sin(angle), 0, std::sin(angle), std::cos(angle), 0, 0, 0, 1};
}

ImageTransform shift(int x, int y)
{
    return {1, 0, static_cast<float>(x), 0, 1, static_cast<float>(y), 0, 0, 1};
}

/// Takes the stored pixels to their upright places. Pixels are counted from 0, so a turned or mirrored picture comes
/// back onto the plane's pixels by its width or height less one.
std::vector<ImageTransform> transformsFor(int orientation, int width, int height)
{
    const int right = width - 1;
    const int top = height - 1;
    switch (orientation) {
    case Mirrored:
        return {shift(right, 0), kMirror};
    case HalfTurn:
        return {shift(right, top), turn(180)};
    case Flipped:
        // The last one acts first: (x, y) becomes (-x, y), then (x, -y), then (x, top - y).
        return {shift(0, top), turn(180), kMirror};
    case Transposed:
        return {shift(top, right), turn(90), kMirror};
    case NeedsRightTurn:
        // For a stored picture of 4 by 3, right is 3: the bottom left pixel (0, 0) lands on (0,
        // 3), the top left of the 3 by 4 result.
        return {shift(0, right), turn(270)};
    case Transverse:
        // No shift is needed: (x, y) becomes (-x, y) and then (y, x), which is never negative.
        return {turn(270), kMirror};
    case NeedsLeftTurn:
        return {shift(top, 0), turn(90)};
    default:
        return {};
    }
}

} // namespace

RefPtr<Image> loadUprightPhoto(std::span<const uint8_t> file)
{
    auto stored = makeRef<Image>();
    if (!stored->initWithImageData(file))
        return nullptr;
    const int orientation = readOrientation(file);
    const std::vector<ImageTransform> transforms = transformsFor(orientation, stored->getWidth(), stored->getHeight());
    if (transforms.empty())
        return stored;

    auto upright = makeRef<Image>();
    if (orientation >= Transposed)
        upright->initWithSize(stored->getHeight(), stored->getWidth());
    else
        upright->initWithSize(stored->getWidth(), stored->getHeight());
    applyImageTransforms(transforms, stored, upright, 0);
    return upright;
}
