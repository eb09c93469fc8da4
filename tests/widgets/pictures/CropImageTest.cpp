/*
 * Checks how photos are turned upright, resampled and cropped by comparing pixels with ImageMagick
 * or with the screen. Test photos consist of four differently coloured quarters, so a wrong turn
 * or mirroring shows in any corner. The fixture drags the photo and the window through the game,
 * saves the crop and reads the file back. Touch and screen positions count from the bottom of the
 * scene, 70 above which the view begins.
 */
#include "widgets/crop/CropImage.h"

#include "support/journey/Journey.h"
#include "widgets/crop/ImageTransforms.h"
#include "widgets/crop/UprightPhoto.h"
#include "widgets/pictures/PictureFiles.h"

#include <gtest/gtest.h>

using namespace ax;

namespace {

/// Red and green above, blue and white below; each a quarter of that size.
std::string fourColors(const std::string& quarter, const std::string& format)
{
    return outputOf("convert -size " + quarter +
                    " \\( xc:red xc:lime +append \\) \\( xc:blue xc:white +append \\) -append " + format + ":-");
}

class CropImageTest : public testing::Test
{
protected:
    CropImageTest()
    {
        view->setPosition(0, 70);
        game.step();
    }

    RefPtr<Image> crop()
    {
        // Stays empty until the callback has run, which tells a save still under way from one that
        // ended with an empty path because nothing was saved.
        std::optional<std::string> path;
        view->cropImage([&](const std::string& saved) { path = saved; });
        game.awaitUntil([&] { return path.has_value(); });
        if (path->empty())
            return nullptr;
        EXPECT_EQ(*path, game.folder().path("~crop.jpg"));
        auto image = makeRef<Image>();
        EXPECT_TRUE(image->initWithImageFile(*path));
        return image;
    }

    Journey game;
    // Made with the help of game, so it has to be declared after it.
    CropImage* view = game.add(CropImage::create({1280, 650}));
};

/// Which of red, green and blue are lit, whatever JPEG did to the shades.
uint32_t hueOf(uint32_t argb)
{
    // Keeps the top bit of each colour and drops alpha, so 0xFFFE0102 becomes 0x800000, the same
    // as pure red.
    return argb & 0x808080;
}

} // namespace

TEST(UprightPhoto, AllEightOrientationsComeOutAsImageMagickTurnsThem)
{
    const std::string stored = fourColors("15x9", "jpg");
    // Orientations run from 1 to 8. The 0 and 9 on either side must do no harm and leave the photo
    // as it is stored.
    for (char orientation = 0; orientation <= 9; ++orientation) {
        // The literal is split because the E of "Exif" would otherwise be read as another digit of
        // \x22. That length, 34, covers itself, the rest of this text, the orientation and the six
        // zeros after it.
        const char exif[] = "\xFF\xE1\0\x22"
                            "Exif\0\0MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0";
        const std::string file = stored.substr(0, 2) + std::string(exif, sizeof exif - 1) + orientation +
                                 std::string(6, 0) + stored.substr(2);
        const RefPtr<Image> photo = loadUprightPhoto(asBytes(file));
        ASSERT_TRUE(photo);
        // Orientations 5 to 8 swap the sides, so the 30 x 18 photo becomes 18 wide.
        EXPECT_EQ(photo->getWidth(), orientation >= 5 && orientation <= 8 ? 18 : 30);
        const std::string expected = outputOf("convert jpg:input -auto-orient -depth 8 rgba:-", file);
        EXPECT_TRUE(std::ranges::equal(photo->getData(), asBytes(expected))) << int(orientation);
    }
    EXPECT_FALSE(loadUprightPhoto(asBytes("no picture")));
}

TEST(ImageTransforms, FillWhatTheSourceLeavesAndRefuseToFlatten)
{
    const RefPtr<Image> source = loadUprightPhoto(asBytes(fourColors("1x1", "png")));
    // Photos come as RGBA8, whose pixels are copied as they are; other formats go by their colours.
    for (const PixelFormat format : {PixelFormat::RGBA8, PixelFormat::BGRA8}) {
        Image destination;
        destination.initWithSize(2, 2, format);
        // Moves the source one pixel to the right. Column 0 then has no source and takes the fill
        // colour, while column 1 shows the source's left side, blue below red, as rows count from
        // the bottom.
        const ImageTransform shift[] = {{1, 0, 1, 0, 1, 0, 0, 0, 1}};
        applyImageTransforms(shift, source, &destination, 0x12345678);
        EXPECT_EQ(getImagePixel(&destination, 0, 0), 0x12345678u);
        EXPECT_EQ(getImagePixel(&destination, 1, 0), Color4B::BLUE.packed());
        EXPECT_EQ(getImagePixel(&destination, 1, 1), Color4B::RED.packed());
    }

    Image destination;
    destination.initWithSize(2, 2);

    // A matrix of zeros squeezes the picture into nothing and cannot be inverted.
    const ImageTransform flat[1]{};
    EXPECT_THROW(applyImageTransforms(flat, source, &destination, 0), std::domain_error);
}

TEST_F(CropImageTest, TheSavedSquareIsWhatTheWindowShowsAtEveryTurn)
{
    EXPECT_FALSE(crop());
    view->setAspectRatio(1);
    view->setOutputSize({200, 200});
    view->setImage(loadUprightPhoto(asBytes(fourColors("400x300", "png"))));
    EXPECT_EQ(view->getWindow(), Rect(0, 0, 650, 650));
    // Takes the window's upper right corner, at 650 + 70 = 720 on the screen, 150 inwards, which
    // leaves 500 x 500. The next drag takes it by its middle and moves it by (440, 80).
    game.drag({650, 720}, {500, 570});
    game.drag({250, 320}, {690, 400});
    const Rect window = view->getWindow();
    EXPECT_LT(window.origin.distance({440, 80}), 0.01f);
    EXPECT_LT(window.size.toVec2().distance({500, 500}), 0.01f);

    for (const Color4B topLeft : {Color4B::BLUE, Color4B::WHITE, Color4B::GREEN, Color4B::RED}) {
        view->rotate(1);
        // Starts outside the window, so it moves the photo and leaves the window where it was
        // measured.
        game.drag({100, 300}, {200, 400});
        const RefPtr<Image> screen = game.screenshot("crop-view");
        const RefPtr<Image> saved = crop();
        ASSERT_EQ(Size(saved->getWidth(), saved->getHeight()), Size(200, 200));
        EXPECT_EQ(hueOf(getImagePixel(saved, 10, 190)), hueOf(topLeft.packed()));
        for (int x = 15; x < 200; x += 20) {
            for (int y = 15; y < 200; y += 20) {
                // The window's 500 units become 200 pixels, so one saved pixel covers 2.5 of them.
                const Vec2 point = view->convertToWorldSpace(window.origin + Vec2(x, y) * 2.5f);
                EXPECT_EQ(hueOf(getImagePixel(saved, x, y)), hueOf(game.pixel(*screen, point).packed()))
                    << x << ", " << y;
            }
        }
    }
}

TEST_F(CropImageTest, ThePhotoIsDraggedOnlyAsFarAsItCoversTheView)
{
    view->setAspectRatio(1);
    view->setImage(loadUprightPhoto(asBytes(fourColors("400x300", "png"))));
    game.drag({900, 100}, {1200, 700});
    // The 800 x 600 photo is enlarged 1.6 times to fill the width. It has no room sideways, and
    // upwards it stops when its lower edge meets the view's.
    EXPECT_EQ(game.find("photo")->getBoundingBox(), Rect(0, 0, 1280, 960));
    EXPECT_EQ(view->getWindow(), Rect(0, 0, 650, 650));
    // Without an output size the crop keeps the photo's own resolution: 650 / 1.6 = 406.25, cut to
    // 406.
    EXPECT_EQ(crop()->getWidth(), 406);
}

TEST_F(CropImageTest, APanoramaWiderThanAnyTextureStillShows)
{
    const std::string file = outputOf(R"sh(/usr/bin/python3 -c "
from PIL import Image
photo = Image.new('RGB', (40000, 100), 'red')
photo.paste('blue', (20000, 0, 40000, 100))
photo.save('out.png')"; cat out.png)sh");
    view->setImage(loadUprightPhoto(asBytes(file)));
    // The two points lie 40 to either side of the view's middle at 640, where the colours meet if
    // the whole width is kept and centred.
    EXPECT_EQ(game.pixel({600, 400}), Color4B::RED);
    EXPECT_EQ(game.pixel({680, 400}), Color4B::BLUE);
}
