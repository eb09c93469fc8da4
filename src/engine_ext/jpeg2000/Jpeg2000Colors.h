#pragma once

// Brings the components of a decoded JPEG 2000 picture to sRGB. A conversion that does not suit the components logs
// that and leaves them as they are.

#include <cstdint>
#include <span>
#include <vector>

namespace ax::jpeg2000 {

struct Component
{
    size_t width = 0;
    size_t height = 0;
    /// The distance between samples, in pixels.
    unsigned stepX = 1;
    unsigned stepY = 1;
    /// In bits, from 1 to 31.
    unsigned precision = 8;
    bool isSigned = false;
    std::vector<int32_t> samples;

    /// The middle of the unsigned range, and its end.
    int64_t half() const { return int64_t{1} << (precision - 1); }
    int64_t top() const { return 2 * half() - 1; }
    int64_t unsignedAt(size_t index) const { return samples[index] + (isSigned ? half() : 0); }
};

using Components = std::vector<Component>;

/// Whether there are that many components, and the first so many have their samples in the same places.
bool shareGrid(const Components& components, size_t count);
/// The same, and their samples have the same range too.
bool shareFormat(const Components& components, size_t count);

/// The flags say whether the picture begins at an odd column or row, which shifts subsampled chroma.
void convertSycc(Components& components, bool oddLeft, bool oddTop);
void convertEsycc(Components& components);
void convertCmyk(Components& components);
void applyIccProfile(Components& components, std::span<const uint8_t> profile);

/// A file's L*a*b* colour specification, as OpenJPEG hands it over.
struct LabSpecification
{
    struct Axis
    {
        uint32_t range;
        uint32_t offset;
    };

    uint32_t colorSpace;
    uint32_t defaultMark;
    Axis axes[3];
};

void convertLab(Components& components, LabSpecification specification);

} // namespace ax::jpeg2000
