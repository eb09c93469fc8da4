/*
 * Converts decoded components to red, green and blue in place. The conversions check that the
 * components have a layout they can handle, then give a function from pixel index to colour to a
 * shared helper, which swaps the old components for three new ones. ICC profiles and Lab go
 * through Little CMS with sRGB as the target, the other colour spaces through formulas here.
 * Components that don't qualify stay as they are, in most cases with a warning.
 */
#include "engine_ext/jpeg2000/Jpeg2000Colors.h"

#include "platform/engine/base/Log.h"

#include <lcms2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <source_location>

namespace ax::jpeg2000 {
namespace {

constexpr uint32_t kLabColorSpace = 14;
constexpr uint32_t kDefaultLabMark = 0x44454600;

using Rgb = std::array<double, 3>;
using Profile = std::unique_ptr<void, decltype(&cmsCloseProfile)>;
using Transform = std::unique_ptr<void, decltype(&cmsDeleteTransform)>;

/// "file:line:", where the message comes from.
std::string placeOf(std::source_location place = std::source_location::current())
{
    // The default argument is evaluated where the function is called, so the place is the caller's
    // line and not this one.
    return fmt::format("{}:{}:", place.file_name(), place.line());
}

bool haveSameSize(const Components& components, size_t count)
{
    // The size test comes first, as it keeps `begin() + count` within the vector. Unlike shareGrid
    // this leaves the steps out of the comparison.
    return components.size() >= count && std::all_of(components.begin(), components.begin() + count, [&](auto& each) {
               return each.width == components[0].width && each.height == components[0].height;
           });
}

/// Replaces the first `count` components by red, green and blue on the grid of the first. Those are cut to whole
/// numbers within the precision.
template <class ColorAt>
void replaceByRgb(Components& components, size_t count, unsigned precision, ColorAt colorAt)
{
    // Copies give the new channels the size and steps of the first component; their samples are
    // all overwritten below. Writing to copies also lets colorAt go on reading the old components.
    Components rgb(3, components[0]);
    for (Component& channel : rgb) {
        channel.precision = precision;
        channel.isSigned = false;
    }
    // Read after the precision has been changed, since the limit has to match the new depth.
    const auto top = static_cast<double>(rgb[0].top());
    for (size_t index = 0; index < rgb[0].samples.size(); ++index) {
        const Rgb color = colorAt(index);
        for (size_t channel = 0; channel < rgb.size(); ++channel)
            rgb[channel].samples[index] = static_cast<int32_t>(std::clamp(color[channel], 0.0, top));
    }
    // Only now may the old components go, because colorAt refers to them. Those after the first
    // `count` stay behind the new three: grey with alpha becomes red, green, blue and alpha.
    components.erase(components.begin(), components.begin() + count);
    components.insert(components.begin(), std::move_iterator(rgb.begin()), std::move_iterator(rgb.end()));
}

/// From 0 to 1.
double fractionAt(const Component& component, size_t index)
{
    return std::clamp(double(component.unsignedAt(index)) / double(component.top()), 0.0, 1.0);
}

Transform transformToSrgb(const Profile& from, cmsUInt32Number input, cmsUInt32Number output, cmsUInt32Number intent)
{
    // The sRGB profile may be closed on return; a transform doesn't need its profiles once it has
    // been created.
    const Profile srgb(cmsCreate_sRGBProfile(), cmsCloseProfile);
    return {cmsCreateTransform(from.get(), input, srgb.get(), output, intent, 0), cmsDeleteTransform};
}

/// The depth of the transform is that of `Sample`.
template <class Sample>
void applyProfile(Components& components, const Profile& profile, cmsUInt32Number inputFormat)
{
    constexpr unsigned kBits = 8 * sizeof(Sample);
    // The number of channels is encoded in the format: one for grey, three for RGB and YCbCr.
    const size_t inputs = T_CHANNELS(inputFormat);
    const Transform transform = transformToSrgb(profile, inputFormat, kBits == 8 ? TYPE_RGB_8 : TYPE_RGB_16,
                                                cmsGetHeaderRenderingIntent(profile.get()));
    if (!transform)
        return;
    if (!haveSameSize(components, inputs))
        return logWarning("[ERROR] Image components should have the same width and height");

    replaceByRgb(components, inputs, kBits, [&](size_t index) {
        // Always room for three; with grey only the first is filled and the others stay zero.
        // Samples are stretched to the full range of `Sample`, so a 4-bit 5 out of 15 becomes 85
        // out of 255.
        Sample input[3]{};
        for (size_t channel = 0; channel < inputs; ++channel)
            input[channel] =
                static_cast<Sample>(std::lround(fractionAt(components[channel], index) * ((1 << kBits) - 1)));
        Sample output[3];
        cmsDoTransform(transform.get(), input, output, 1);
        return Rgb{double(output[0]), double(output[1]), double(output[2])};
    });
}

/// 4:4:4, 4:2:2 or 4:2:0.
bool hasUsualChroma(const Components& components)
{
    const Component& cb = components[1];
    const Component& cr = components[2];
    // Expects at least three components. Both chroma components must have the same steps, and the
    // last test rules out chroma that is halved vertically but not horizontally.
    return components[0].stepX == 1 && components[0].stepY == 1 && cb.stepX == cr.stepX && cb.stepY == cr.stepY &&
           cb.stepX <= 2 && cb.stepY <= cb.stepX;
}

} // namespace

bool shareGrid(const Components& components, size_t count)
{
    const auto gridOf = [](const Component& c) { return std::tuple(c.width, c.height, c.stepX, c.stepY); };
    return components.size() >= count && std::all_of(components.begin(), components.begin() + count,
                                                     [&](auto& each) { return gridOf(each) == gridOf(components[0]); });
}

bool shareFormat(const Components& components, size_t count)
{
    return shareGrid(components, count) && std::all_of(components.begin(), components.begin() + count, [&](auto& each) {
               return each.precision == components[0].precision && each.isSigned == components[0].isSigned;
           });
}

void convertSycc(Components& components, bool oddLeft, bool oddTop)
{
    if (components.size() < 3)
        return;
    if (!hasUsualChroma(components))
        return logWarning("{}color_sycc_to_rgb\n\tCAN NOT CONVERT", placeOf());

    const Component& luma = components[0];
    // Finds the chroma sample that covers a luma pixel. With horizontal steps of 2 and an odd left
    // edge, luma columns 0 to 4 use chroma columns none, 0, 0, 1 and 1; with an even edge they use
    // 0, 0, 1, 1 and 2.
    const auto chromaAt = [&](const Component& chroma, size_t index) {
        // A first column or row that lies before the first chroma sample wraps round, and so counts as having none.
        const size_t x = (index % luma.width - (oddLeft && chroma.stepX == 2)) / chroma.stepX;
        const size_t y = (index / luma.width - (oddTop && chroma.stepY == 2)) / chroma.stepY;
        const int64_t raw = x < chroma.width && y < chroma.height ? chroma.unsignedAt(y * chroma.width + x) : 0;
        return static_cast<double>(raw - luma.half());
    };
    replaceByRgb(components, 3, luma.precision, [&](size_t index) {
        const auto y = static_cast<double>(luma.unsignedAt(index));
        const double cb = chromaAt(components[1], index);
        const double cr = chromaAt(components[2], index);
        // Each chroma share is cut towards zero before it is added. For 8 bits with a luma of 100,
        // cb at its middle of 128 and cr at 228, red is 100 + 140 = 240, green 100 - 71 = 29 and
        // blue 100.
        return Rgb{y + std::trunc(1.402 * cr), y - std::trunc(0.344 * cb + 0.714 * cr), y + std::trunc(1.772 * cb)};
    });
}

void convertEsycc(Components& components)
{
    if (!shareGrid(components, 3))
        return logWarning("{}color_esycc_to_rgb\n\tCAN NOT CONVERT", placeOf());
    const auto chromaAt = [&](const Component& chroma, size_t index) {
        // Signed chroma is centred on zero already; unsigned chroma is moved down by half its
        // range.
        return static_cast<double>(chroma.samples[index] - (chroma.isSigned ? 0 : components[0].half()));
    };
    replaceByRgb(components, 3, components[0].precision, [&](size_t index) {
        const double y = components[0].samples[index];
        const double cb = chromaAt(components[1], index);
        const double cr = chromaAt(components[2], index);
        // The 0.5 in each channel rounds to the nearest number, since replaceByRgb drops the
        // fraction.
        return Rgb{y - 0.0000368 * cb + 1.40199 * cr + 0.5, 1.0003 * y - 0.344125 * cb - 0.7141128 * cr + 0.5,
                   0.999823 * y + 1.77204 * cb - 0.000008 * cr + 0.5};
    });
}

void convertCmyk(Components& components)
{
    if (!shareGrid(components, 4))
        return logWarning("{}color_cmyk_to_rgb\n\tCAN NOT CONVERT", placeOf());
    replaceByRgb(components, 4, 8, [&](size_t index) {
        const auto unprinted = [&](size_t ink) { return 1 - fractionAt(components[ink], index); };
        // Black dims all three channels alike. With black at one half this is 127.5, so no cyan
        // gives a red of 127, half magenta a green of 63 and full yellow a blue of 0.
        const double light = 255 * unprinted(3);
        return Rgb{light * unprinted(0), light * unprinted(1), light * unprinted(2)};
    });
}

void applyIccProfile(Components& components, std::span<const uint8_t> bytes)
{
    const Profile profile(cmsOpenProfileFromMem(bytes.data(), static_cast<cmsUInt32Number>(bytes.size())),
                          cmsCloseProfile);
    // An unreadable profile is passed over, and the picture keeps the colours it has.
    if (!profile)
        return;
    const cmsColorSpaceSignature space = cmsGetColorSpace(profile.get());
    // Two components are asked for three and fail; four or more must agree in their first four, so
    // an alpha of another depth rules the RGB profile out.
    const bool isRgb = space == cmsSigRgbData && shareFormat(components, std::clamp<size_t>(components.size(), 3, 4));
    // Up to 8 bits the result has 8 bits per channel, above that 16, so deeper samples aren't cut
    // before the transform. Grey always comes out as three 8-bit channels.
    if (isRgb && components[0].precision <= 8)
        applyProfile<uint8_t>(components, profile, TYPE_RGB_8);
    else if (isRgb)
        applyProfile<uint16_t>(components, profile, TYPE_RGB_16);
    else if (space == cmsSigGrayData)
        applyProfile<uint8_t>(components, profile, TYPE_GRAY_8);
    else if (space == cmsSigYCbCrData && components.size() >= 3)
        applyProfile<uint16_t>(components, profile, TYPE_YCbCr_16);
}

void convertLab(Components& components, LabSpecification specification)
{
    const Profile lab(cmsCreateLab4Profile(nullptr), cmsCloseProfile);
    const Transform transform = transformToSrgb(lab, TYPE_Lab_DBL, TYPE_RGB_16, INTENT_PERCEPTUAL);
    if (components.size() != 3)
        return logWarning("{}\n\tnumcomps {} not handled. Quitting.", placeOf(), components.size());
    if (!haveSameSize(components, 3))
        return logWarning("{}\n\tcomponents are not all of the same dimension. Quitting.", placeOf());
    if (specification.colorSpace != kLabColorSpace)
        return logWarning("{}\n\tenumCS {} not handled. Ignoring.", placeOf(), specification.colorSpace);
    if (!transform)
        return;

    // With this mark the ranges and offsets given are replaced by defaults that depend on the
    // precision. For 8-bit components the offsets become 0, 128 and 96.
    if (specification.defaultMark == kDefaultLabMark) {
        specification.axes[0] = {100, 0};
        specification.axes[1] = {170, static_cast<uint32_t>(components[1].half())};
        specification.axes[2] = {200, static_cast<uint32_t>(components[2].half() * 3 / 4)};
    }
    replaceByRgb(components, 3, 16, [&](size_t index) {
        const auto valueOf = [&](size_t axis) {
            const auto [range, offset] = specification.axes[axis];
            // Subtracting as double lets samples below the offset turn negative, which the two
            // colour axes need. With the 8-bit defaults, a sample of 255 gives 100 on the first
            // axis, and on the second 128 gives 0 and 255 about 84.7.
            return (double(components[axis].samples[index]) - offset) * range / double(components[axis].top());
        };
        const cmsCIELab input{valueOf(0), valueOf(1), valueOf(2)};
        uint16_t output[3];
        cmsDoTransform(transform.get(), &input, output, 1);
        return Rgb{double(output[0]), double(output[1]), double(output[2])};
    });
}

} // namespace ax::jpeg2000
