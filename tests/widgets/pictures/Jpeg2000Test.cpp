/*
 * Builds small JPEG 2000 files with command-line encoders, rewrites their colour box where a case
 * needs another colour space or a profile, and compares the decoded pixels with known colours.
 * Damaged or unsupported files must give no pixels, and the messages that decoding logs are
 * checked in a test of their own. One test skips the files and hands component planes straight to
 * the sYCC conversion.
 */
#include "engine_ext/jpeg2000/Jpeg2000.h"

#include "engine_ext/jpeg2000/Jpeg2000Colors.h"
#include "support/journey/Journey.h"
#include "widgets/pictures/PictureFiles.h"

#include <gmock/gmock.h>
#include <lcms2.h>

using namespace ax;

namespace {

/// A 4 x 4 picture of planes that each hold one value. The layout is opj_compress's: "components,bits,sign@steps".
std::string compress(const std::string& layout, const std::vector<std::pair<int, std::string>>& planes,
                     const std::string& ending = "j2k")
{
    // The planes follow one another without interleaving. Samples deeper than 8 bits take two
    // bytes, high byte first, and subsampled planes pass a smaller count.
    std::string raw;
    for (const auto& [count, sample] : planes) {
        for (int i = 0; i < count; ++i)
            raw += sample;
    }
    // The encoder's messages go to a log because standard output must hold nothing but the file.
    // Without the colour transform (-mct 0), the planes may differ in size.
    return outputOf("mv input in.raw; opj_compress -i in.raw -F 4,4," + layout + " -n 1 -mct 0 -o out." + ending +
                        " >log 2>&1; cat out.*",
                    raw);
}

/// Replaces the contents of a JP2 file's colour box.
std::string withColorBox(std::string file, const std::string& contents)
{
    // One byte each for method, precedence and approximation, then four for the colour space.
    constexpr size_t kEnumeratedSize = 7;
    // The colr box lies inside jp2h, so both lengths must change. A four-byte big-endian length
    // stands before each box name, and its low half is rewritten here. Only the lowest byte of the
    // old length is read, so the old boxes must be shorter than 256 bytes. With contents of 503
    // bytes, colr's 15 becomes 15 + 503 - 7 = 511, stored as 1 and 255.
    for (const char* box : {"jp2h", "colr"}) {
        const size_t lengthAt = file.find(box) - 2;
        const size_t length = uint8_t(file[lengthAt + 1]) + contents.size() - kEnumeratedSize;
        file.replace(lengthAt, 2, {char(length >> 8), char(length)});
    }
    return file.replace(file.find("colr") + 4, kEnumeratedSize, contents);
}

std::string enumerated(char colorSpace)
{
    // Method 1 announces a colour space number, which fills the last four bytes, high byte first.
    return {1, 0, 0, 0, 0, 0, colorSpace};
}

// Takes over the profile and closes it, so callers must not use it afterwards.
std::string embedded(cmsHPROFILE profile)
{
    cmsUInt32Number size = 0;
    // Without a buffer, this call only reports the size that the second call needs.
    cmsSaveProfileToMem(profile, nullptr, &size);
    std::string bytes(size, 0);
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    // Method 2 announces an ICC profile. The braces make three characters, zeros included.
    return std::string{2, 0, 0} + bytes;
}

std::string linearGreyProfile()
{
    // The curve stays ours to free, even though embedded() closes the profile built from it.
    cmsToneCurve* curve = cmsBuildGamma(nullptr, 1);
    std::string box = embedded(cmsCreateGrayProfile(cmsD50_xyY(), curve));
    cmsFreeToneCurve(curve);
    return box;
}

std::string planesOf(const std::string& samples, const std::string& colorBox)
{
    std::vector<std::pair<int, std::string>> planes;
    for (const char sample : samples)
        planes.emplace_back(16, std::string(1, sample));
    return withColorBox(compress(std::to_string(samples.size()) + ",8,u", planes, "jp2"), colorBox);
}

std::string photo(const std::string& ending)
{
    return outputOf("convert rose: -resize 50% in.ppm; opj_compress -i in.ppm -n 3 -o out." + ending +
                    " >log 2>&1; cat out.*");
}

} // namespace

TEST(Jpeg2000, APhotoLoadsAsAnImageWithoutLoss)
{
    // Must come before the loads below, which reach the decoder through Image instead of calling
    // it directly.
    Image::addDecoder(decodeJpeg2000ToBmp);
    // Passing through PPM gives the reference the same 8-bit pixels that photo() encodes.
    const std::string expected = outputOf("convert rose: -resize 50% ppm:- | convert - -depth 8 rgba:-");
    for (const char* ending : {"jp2", "j2k"}) {
        Image image;
        ASSERT_TRUE(image.initWithImageData(asBytes(photo(ending))));
        EXPECT_EQ(image.getWidth(), 35);
        EXPECT_TRUE(std::ranges::equal(image.getData(), asBytes(expected))) << ending;
    }
}

TEST(Jpeg2000, EveryColourSpaceAndDepthComesOutAsOpaqueRgb)
{
    // 0x40C0 is 64.75 in units of 256, so rounding to 8 bits gives 65, not 64.
    const std::string deepGrey = compress("1,16,u", {{16, "\x40\xC0"}}, "jp2");
    // In 12 bits these are 4095, 2049 and 257. Divided by 16 they give 255 (held at the maximum),
    // 128 and 16.
    const std::string deepRgb = compress("3,12,u", {{16, "\x0F\xFF"}, {16, "\x08\x01"}, {16, "\x01\x01"}}, "jp2");
    // The YCC rows have luma 100 and chroma 78 and 178, 50 either side of 128, so red is 100 +
    // 1.402 x 50 = 170. In CMYK, green is 255 x (1 - 0.2) x (1 - 0.2) = 163. In L*a*b*, 0x80 and
    // 0x60 are the neutral a and b, which leaves a grey. The linear profile lifts a grey of about
    // 0.25 to 0.54 in sRGB, hence 138 where the same file without it gives 65.
    const std::tuple<const char*, std::string, Color3B> cases[] = {
        {"16-bit grey", deepGrey, {65, 65, 65}},
        {"signed grey", compress("1,8,s", {{16, "\xF6"}}), {118, 118, 118}},
        {"grey and alpha", compress("2,8,u", {{16, "\x50"}, {16, "\x10"}}), {80, 80, 80}},
        {"4:2:0", compress("3,8,u@1x1:2x2:2x2", {{16, "\x64"}, {4, "\x4E"}, {4, "\xB2"}}), {170, 82, 12}},
        {"4:2:2", compress("3,8,u@1x1:2x1:2x1", {{16, "\x64"}, {8, "\x4E"}, {8, "\xB2"}}), {170, 82, 12}},
        {"4:4:4", planesOf("\x64\x4E\xB2", enumerated(18)), {170, 82, 12}},
        {"e-sYCC", planesOf("\x64\x4E\xB2", enumerated(24)), {170, 82, 11}},
        {"CMYK", planesOf("\xFF\x33\x66\x33", enumerated(12)), {0, 163, 122}},
        {"L*a*b*", planesOf("\x80\x80\x60", enumerated(14)), {119, 119, 119}},
        {"12-bit RGB with a profile", withColorBox(deepRgb, embedded(cmsCreate_sRGBProfile())), {255, 128, 16}},
        {"16-bit grey with a profile", withColorBox(deepGrey, linearGreyProfile()), {138, 138, 138}},
    };
    for (const auto& [what, file, expected] : cases) {
        const auto pixels = decodeJpeg2000ToBmp(asBytes(file));
        ASSERT_TRUE(pixels) << what;
        ASSERT_EQ(pixels->rgba.size(), 4u * 4 * 4) << what;
        // The last of 16 pixels starts at byte 15 x 4 = 60. In subsampled files it depends on the
        // last chroma sample.
        const uint8_t* last = &pixels->rgba[60];
        EXPECT_PRED2(looksLike, Color4B(last[0], last[1], last[2], last[3]), Color4B(expected)) << what;
    }
}

TEST(Jpeg2000, AnOddLeftEdgeHasNoChromaInItsFirstColumn)
{
    // Each chroma sample covers two columns, but the odd edge shifts them by one: columns 1 and 2
    // take 128, and column 3 takes 178. Column 0 is converted with chroma 0, so its red, 100 -
    // 1.402 x 128, is held at 0.
    const jpeg2000::Component chroma{.width = 2, .height = 1, .stepX = 2, .samples = {128, 178}};
    jpeg2000::Components components{{.width = 4, .height = 1, .samples = {100, 100, 100, 100}}, chroma, chroma};
    jpeg2000::convertSycc(components, true, false);
    EXPECT_THAT(components[0].samples, testing::ElementsAre(0, 100, 100, 170));
}

TEST(Jpeg2000, CutOffHugeAndShallowFilesAreRefused)
{
    const LogCapture quiet;
    for (const char* ending : {"jp2", "j2k"}) {
        const std::string file = photo(ending);
        // Tries every length below 250, then every 97th to save time. Each cut loses more than the
        // final two bytes, which are only the end marker.
        for (size_t size = 0; size < file.size() - 2; size += size < 250 ? 1 : 97)
            EXPECT_FALSE(decodeJpeg2000ToBmp(asBytes(file.substr(0, size)))) << ending << " cut to " << size;
    }
    constexpr size_t kWidthAt = 8;
    constexpr size_t kTileWidthAt = 24;
    std::string huge = photo("j2k");
    // These are the high bytes of big-endian numbers, so the width exceeds two thousand million.
    // The tile width grows with it, which keeps the picture a single tile.
    huge[kWidthAt] = huge[kTileWidthAt] = 0x7F;
    EXPECT_FALSE(decodeJpeg2000ToBmp(asBytes(huge)));
    EXPECT_FALSE(decodeJpeg2000ToBmp(asBytes(compress("1,4,u", {{16, "\x05"}}))));
}

TEST(Jpeg2000, SaysWhatItCannotConvertOrCutsShort)
{
    using enum LogLevel;
    using testing::HasSubstr;
    // Twenty bytes end inside the size segment, before the tile width at byte 24.
    const std::string cutShort = photo("j2k").substr(0, 20);
    const std::tuple<const char*, std::string, LogLevel, testing::Matcher<const std::string&>> cases[] = {
        {"cut short", cutShort, Warning, HasSubstr("ERROR -> opj_decompress: failed to read the header")},
        {"cut short", cutShort, Warning, testing::StartsWith("[ERROR] ")},
        {"4-bit", compress("1,4,u", {{16, "\x05"}}), Warning, HasSubstr("imagetobmp: Unsupported precision: 4")},
        {"grey and alpha", compress("2,8,u", {{16, "\x50"}, {16, "\x10"}}), Warning,
         HasSubstr("imagetobmp: only first component of 2 is used.")},
        {"16-bit grey", compress("1,16,u", {{16, "\x40\xC0"}}), Info,
         HasSubstr("BMP CONVERSION: Truncating component 0 from 16 bits to 8 bits")},
        {"12-bit RGB", compress("3,12,u", {{16, "\x0F\xFF"}, {16, "\x08\x01"}, {16, "\x01\x01"}}), Info,
         HasSubstr("BMP CONVERSION: Truncating component 2 from 12 bits to 8 bits")},
        {"odd sYCC", compress("3,8,u@1x1:2x2:1x1", {{16, "\x64"}, {4, "\x4E"}, {16, "\xB2"}}), Warning,
         testing::ContainsRegex("Jpeg2000Colors.cpp:[0-9]+:color_sycc_to_rgb\n\tCAN NOT CONVERT$")},
        {"odd e-sYCC",
         withColorBox(compress("3,8,u@1x1:1x1:2x2", {{16, "\x64"}, {16, "\x4E"}, {4, "\xB2"}}, "jp2"), enumerated(24)),
         Warning, HasSubstr("color_esycc_to_rgb\n\tCAN NOT CONVERT")},
        {"three inks", planesOf("\x10\x20\x30", enumerated(12)), Warning,
         HasSubstr("color_cmyk_to_rgb\n\tCAN NOT CONVERT")},
        {"four-component L*a*b*", planesOf("\x80\x80\x60\x10", enumerated(14)), Warning,
         HasSubstr(":\n\tnumcomps 4 not handled. Quitting.")},
    };
    for (const auto& [what, file, level, expected] : cases) {
        // A new capture for each row keeps an earlier row's message from satisfying this one.
        LogCapture log;
        // The result is ignored because some rows, such as 16-bit grey, do decode and merely log
        // what was lost.
        decodeJpeg2000ToBmp(asBytes(file));
        EXPECT_THAT(log.take(level), testing::Contains(expected)) << what;
    }
}
