// Damaged copies of pictures in every format that the game decodes, handed to the reader of photos (which also turns
// them by their EXIF orientation) and to the animated pictures. A damaged file gives no picture, or a picture of a
// size that it announced; it never crashes or stops a decoder.

#include "engine_ext/jpeg2000/Jpeg2000.h"
#include "foundation/core/Digest.h"
#include "platform/engine/base/Data.h"
#include "soak/fuzz/Mutator.h"
#include "support/journey/Journey.h"
#include "widgets/crop/UprightPhoto.h"
#include "widgets/pictures/AnimateImageFactory.h"
#include "widgets/pictures/PictureFiles.h"

#include <gtest/gtest.h>

using ax::asBytes;

namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

/// The checksums of a PNG file's chunks made right again, so that damage inside a chunk reaches the decoder instead of
/// being refused by its checksum. Stops at the first chunk whose length runs past the end.
void repairPngChecksums(std::string& file)
{
    if (!file.starts_with(kPngSignature))
        return;
    for (size_t at = kPngSignature.size(); at + 12 <= file.size();) {
        const auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(file[i])); };
        const uint32_t length = byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
        if (length > file.size() - at - 12)
            return;
        const uint32_t crc = crc32Of(asBytes(std::string_view(file).substr(at + 4, length + 4)));
        for (int i = 0; i < 4; ++i)
            file[at + 8 + length + i] = static_cast<char>(crc >> (24 - 8 * i));
        at += length + 12;
    }
}

/// A photo from a camera: a JPEG whose EXIF block says that it is stored turned.
std::string turnedPhoto()
{
    const std::string stored = outputOf("convert rose: jpg:-");
    const char exif[] = "\xFF\xE1\0\x22"
                        "Exif\0\0MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0";
    return stored.substr(0, 2) + std::string(exif, sizeof exif - 1) + stored.substr(2);
}

std::vector<std::string> stillPictures()
{
    return {
        outputOf("convert rose: png:-"),
        outputOf("convert rose: -interlace PNG PNG8:-"),
        outputOf("convert rose: jpg:-"),
        outputOf("convert rose: -interlace JPEG jpg:-"),
        outputOf("convert rose: webp:-"),
        outputOf("convert rose: -define webp:lossless=true webp:-"),
        outputOf("convert rose: in.ppm; opj_compress -i in.ppm -n 3 -o out.j2k >log 2>&1; cat out.j2k"),
        outputOf("convert rose: in.ppm; opj_compress -i in.ppm -n 2 -o out.jp2 >log 2>&1; cat out.jp2"),
        turnedPhoto(),
    };
}

} // namespace

TEST(PictureFuzz, DamagedPhotosGiveNoPictureOrAWholeOne)
{
    ax::Image::addDecoder(ax::decodeJpeg2000ToBmp);
    const std::vector<std::string> pictures = stillPictures();
    for (size_t i = 0; i < pictures.size(); ++i)
        ASSERT_NE(loadUprightPhoto(asBytes(pictures[i])), nullptr) << "sample " << i << " does not load";

    Mutator mutator(5, "");
    int loaded = 0;
    for (int count = mutationCount(); count > 0; --count) {
        std::string file = mutator.mutateOneOf(pictures);
        if (mutator.below(2) == 0)
            repairPngChecksums(file);
        if (const auto photo = loadUprightPhoto(asBytes(file))) {
            ++loaded;
            ASSERT_EQ(photo->getData().size(), size_t(photo->getWidth()) * photo->getHeight() * 4)
                << testing::PrintToString(file);
        }
    }
    // Most damage leaves a picture that still loads, with some wrong pixels.
    EXPECT_GT(loaded, 0);
}

TEST(PictureFuzz, DamagedAnimationsLoadOrReportThatTheyCannot)
{
    Journey game;
    const std::vector<std::string> animations = {animatedFile("gif"), animatedFile("png"), animatedFile("webp"),
                                                 outputOf("convert rose: gif:-")};

    Mutator mutator(6, "");
    for (int count = mutationCount(); count > 0; --count) {
        std::string file = mutator.mutateOneOf(animations);
        if (mutator.below(2) == 0)
            repairPngChecksums(file);
        AnimateImage* image = createAnimateImage(asBytes(file), 1, 1);
        if (!image)
            continue;
        game.add(image);
        std::optional<bool> loaded;
        image->setLoadedCallback([&](AnimateImage*, bool frames) { loaded = frames; });
        ASSERT_NO_THROW(game.awaitUntil([&] { return loaded.has_value(); }, 20))
            << "a decoder stopped on " << testing::PrintToString(file);
        game.advance(0.1f);
        image->removeFromParent();
        game.step();
    }
}
