#include "widgets/crop/UprightPhoto.h"

#include <libexif/exif-data.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

using namespace ax;

namespace {

enum Orientation { Upright = 1, Mirrored, HalfTurn, Flipped, Transposed, NeedsRightTurn, Transverse, NeedsLeftTurn };

/// Square blocks keep the reads of a quarter turn within the cache.
constexpr ptrdiff_t kBlockSide = 64;
/// Files always decode to RGBA8.
constexpr ptrdiff_t kPixelSize = 4;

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

/// Where the stored pixel of an upright one lies, in pixels of the stored picture, which is read top row first: the
/// upright pixel (x, y) is the stored pixel number `first + x * acrossStep + y * downStep`.
struct StoredWalk
{
    ptrdiff_t first = 0;
    ptrdiff_t acrossStep = 0;
    ptrdiff_t downStep = 0;
};

/// Nothing when there is nothing to correct.
std::optional<StoredWalk> walkFor(int orientation, const Image& stored)
{
    const ptrdiff_t width = stored.getWidth();
    const ptrdiff_t lastRow = (stored.getHeight() - 1) * width;
    const ptrdiff_t lastColumn = width - 1;

    switch (orientation) {
    case Mirrored:
        return StoredWalk{lastColumn, -1, width};
    case HalfTurn:
        return StoredWalk{lastRow + lastColumn, -1, -width};
    case Flipped:
        return StoredWalk{lastRow, 1, -width};
    case Transposed:
        return StoredWalk{0, width, 1};
    case NeedsRightTurn:
        return StoredWalk{lastRow, -width, 1};
    case Transverse:
        return StoredWalk{lastRow + lastColumn, -width, -1};
    case NeedsLeftTurn:
        return StoredWalk{lastColumn, width, -1};
    default:
        return std::nullopt;
    }
}

/// Copies every pixel of `upright` from where the walk finds it in `stored`, block by block.
void copyAlong(const StoredWalk& walk, const Image& stored, Image& upright)
{
    const ptrdiff_t width = upright.getWidth();
    const ptrdiff_t height = upright.getHeight();
    const uint8_t* from = stored.getData().data();
    uint8_t* to = upright.getData().data();

    for (ptrdiff_t top = 0; top < height; top += kBlockSide) {
        for (ptrdiff_t left = 0; left < width; left += kBlockSide) {
            for (ptrdiff_t y = top; y < std::min(top + kBlockSide, height); ++y) {
                ptrdiff_t source = walk.first + left * walk.acrossStep + y * walk.downStep;
                for (ptrdiff_t x = left; x < std::min(left + kBlockSide, width); ++x, source += walk.acrossStep)
                    std::memcpy(to + (y * width + x) * kPixelSize, from + source * kPixelSize, kPixelSize);
            }
        }
    }
}

} // namespace

RefPtr<Image> loadUprightPhoto(std::span<const uint8_t> file)
{
    auto stored = makeRef<Image>();
    if (!stored->initWithImageData(file))
        return nullptr;
    const int orientation = readOrientation(file);
    const std::optional<StoredWalk> walk = walkFor(orientation, *stored);
    if (!walk)
        return stored;

    auto upright = makeRef<Image>();
    if (orientation >= Transposed)
        upright->initWithSize(stored->getHeight(), stored->getWidth());
    else
        upright->initWithSize(stored->getWidth(), stored->getHeight());
    copyAlong(*walk, *stored, *upright);
    return upright;
}
