/*
 * Checks pictures first as plain pixels in memory, through formats, codecs and damaged input, and
 * then as textures in the cache. Pixel values are written 0xAARRGGBB with straight alpha, and y
 * counts from the bottom row although the bytes in memory start with the top one. The cache tests
 * run inside a `Journey`: a texture asked for asynchronously is absent at first, arrives while
 * `awaitUntil` lets frames pass, and is then looked up by its key.
 */
#include "platform/engine/base/Base64.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/TextureCache.h"
#include "support/journey/Journey.h"

#include <gmock/gmock.h>

using namespace ax;

namespace {

// 2 x 2 pictures: a one-channel PNG and JPEG of the grey 0x40, and a lossless WebP of 0x80FF0000.
constexpr std::string_view kGreyPng =
    "iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAAAAABX3VL4AAAADklEQVR4nGN0YGBiYAAAAVIARPs3fcgAAAAASUVORK5CYII=";
constexpr std::string_view kGreyJpeg =
    "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAgGBgcGBQgHBwcJCQgKDBQNDAsLDBkSEw8UHRofHh0aHBwgJC4nICIsIxwcKDcpLDAxNDQ0Hyc5"
    "PTgyPC4zNDL/wAALCAACAAIBAREA/8QAFAABAAAAAAAAAAAAAAAAAAAAB//EABQQAQAAAAAAAAAAAAAAAAAAAAD/2gAIAQEAAD8AP3//2Q==";
constexpr std::string_view kWebp = "UklGRhwAAABXRUJQVlA4TA8AAAAvAUAAEAcQ/Y8CBiKi/wEA";

RefPtr<Image> decode(std::span<const uint8_t> file)
{
    auto image = makeRef<Image>();
    return image->initWithImageData(file) ? image : nullptr;
}

RefPtr<Image> patterned(int width, int height, PixelFormat format = PixelFormat::RGBA8)
{
    auto image = makeRef<Image>();
    image->initWithSize(width, height, format);
    // A linear congruential generator with a fixed seed, so equal sizes and formats give equal
    // bytes. The top byte is taken because the low bits of such a generator repeat after a few
    // steps.
    uint32_t noise = 1;
    for (uint8_t& byte : image->getData())
        byte = (noise = noise * 1664525 + 1013904223) >> 24;
    return image;
}

} // namespace

TEST(ImageTest, PixelsAreStoredInEachFormatWithRowsCountedFromTheBottom)
{
    const struct
    {
        PixelFormat format;
        // The bytes of one pixel, 0x80F84418, as they lie in memory, with the low byte first in
        // the 16-bit formats. In RGB565 red 0xF8 becomes 31, green 0x44 becomes 17 and blue 0x18
        // becomes 3, together 0xFA23, stored as 23 FA.
        std::vector<uint8_t> stored;
    } cases[] = {
        {PixelFormat::RGBA8, {0xF8, 0x44, 0x18, 0x80}},
        {PixelFormat::BGRA8, {0x18, 0x44, 0xF8, 0x80}},
        {PixelFormat::RGB8, {0xF8, 0x44, 0x18}},
        {PixelFormat::RGB565, {0x23, 0xFA}},
        {PixelFormat::RGBA4, {0x18, 0xF4}},
        {PixelFormat::RGB5A1, {0x07, 0xFA}},
    };
    for (const auto& [format, stored] : cases) {
        SCOPED_TRACE(int(format));
        Image image;
        image.initWithSize(4, 3, format);
        setImagePixel(&image, 0, 0, 0x80F84418);
        // Column 4 is outside the picture and has to be ignored. Written unchecked it would land
        // on the pixel just set: y = 1 is the middle row, which starts at pixel 4 in memory, and 4
        // + 4 = 8 is where the bottom row begins.
        setImagePixel(&image, 4, 1, 0xFFFFFFFF);
        EXPECT_THAT(image.getData().subspan(8 * stored.size(), stored.size()), testing::ElementsAreArray(stored));
        EXPECT_EQ(getImagePixel(&image, -1, 1), 0u);

        // Reading widens each channel to 8 bits and writing narrows it again, so the widening has
        // to be one that the narrowing undoes exactly.
        const RefPtr<Image> source = patterned(4, 3, format);
        for (int i = 0; i < 12; ++i)
            setImagePixel(&image, i % 4, i / 4, getImagePixel(source, i % 4, i / 4));
        EXPECT_THAT(image.getData(), testing::ElementsAreArray(source->getData())) << "get then set keeps every pixel";
    }
}

TEST(ImageTest, FilesDecodeToRgbaWithStraightAlpha)
{
    // Premultiplied, the WebP colour would read 0x80800000 instead.
    for (const auto& [file, color] : {std::pair(kGreyPng, 0xFF404040), {kGreyJpeg, 0xFF404040}, {kWebp, 0x80FF0000}})
        EXPECT_EQ(getImagePixel(decode(base64Decode(file).bytes()), 1, 1), color) << file;

    // The alpha is noise as well, so a detour through premultiplied colour would show: it loses
    // colour wherever alpha is low.
    const RefPtr<Image> source = patterned(7, 5);
    EXPECT_EQ(decode(source->encodePng().bytes())->toRgba(), source->toRgba());
}

TEST(ImageTest, DamagedFilesFailCleanly)
{
    const RefPtr<Image> source = patterned(32, 32);
    for (Data file : {source->encodePng(), source->encodeJpeg(), base64Decode(kWebp)}) {
        ASSERT_TRUE(decode(file.bytes()));
        // Cut to nothing, within the signature, a little further on, and at three quarters. A JPEG
        // that ends early has to fail too instead of coming out partly filled.
        for (const size_t length : {size_t{0}, size_t{3}, size_t{20}, file.size() * 3 / 4})
            EXPECT_FALSE(decode(file.bytes().first(length))) << length << " of " << file.size();
        // A changed byte may still make a picture, but must do no harm.
        for (uint8_t& byte : file.bytes().first(std::min<size_t>(file.size(), 200))) {
            // The second XOR restores the byte, so the decoder meets one damaged byte at a time.
            byte ^= 0x84;
            decode(file.bytes());
            byte ^= 0x84;
        }
    }
    // 33 x 32 pixels need 4224 bytes but the data has 4096, so it has to be refused before
    // anything is read past its end.
    EXPECT_FALSE(Image().initWithRawData(source->getData(), 33, 32));
}

TEST(TextureCacheTest, KeepsTheFirstTextureOfAKeyAndPurgesOnlyUnusedOnes)
{
    Journey game;
    TextureCache& cache = *game.director().getTextureCache();
    const std::string path = game.folder().path("picture.png");
    ASSERT_TRUE(patterned(6, 4)->saveToFile(path));

    const Sprite* sprite = game.add(Sprite::create(path));
    EXPECT_EQ(sprite->getContentSize(), Size(6, 4));
    // The key is taken, so the new picture is ignored and the texture that the sprite uses comes
    // back.
    EXPECT_EQ(cache.addImage(patterned(1, 1), path), sprite->getTexture());
    // Nobody but the cache keeps this texture, which is what lets the purge below drop it.
    EXPECT_TRUE(cache.addImage(base64Decode(kWebp).bytes(), "unused"));
    EXPECT_FALSE(cache.addImage(asBytes("no picture"), "damaged"));
    EXPECT_FALSE(Sprite::create("absent.png"));
    EXPECT_EQ(game.takeMisses().size(), 1u);

    game.director().purgeCachedData();
    EXPECT_TRUE(cache.getTextureForKey(path));
    EXPECT_FALSE(cache.getTextureForKey("unused"));
}

TEST(TextureCacheTest, RawPixelsArriveLaterUnlessKnownOrMissing)
{
    Journey game;
    TextureCache& cache = *game.director().getTextureCache();
    std::vector<std::pair<Texture2D*, std::string>> answers;
    const auto note = [&](Texture2D* texture, const std::string& key) { answers.emplace_back(texture, key); };

    // The picture is a temporary that dies at the end of this statement, so the cache has to take
    // its pixels before the call returns.
    cache.addImageAsync("frame", patterned(3, 2)->getData().data(), {3, 2}, note, "first");
    EXPECT_TRUE(answers.empty());
    game.awaitUntil([&] { return !answers.empty(); });
    // These two are answered within the call, as no frame passes before the check below. A known
    // key needs no pixels, and an unknown one without pixels gets null.
    cache.addImageAsync("frame", nullptr, {}, note, "known");
    cache.addImageAsync("other", nullptr, {3, 2}, note, "empty");

    Texture2D* texture = cache.getTextureForKey("frame");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getContentSize(), Size(3, 2));
    EXPECT_EQ(answers, (decltype(answers){{texture, "first"}, {texture, "known"}, {nullptr, "empty"}}));
}

TEST(TextureCacheTest, PreloadedPicturesArriveLaterUnlessAddedFirstOrDamaged)
{
    Journey game;
    TextureCache& cache = *game.director().getTextureCache();
    const Data file = base64Decode(kWebp);

    cache.preloadImage(file, "early", TextureCache::Drawn::AtFullSize);
    cache.preloadImage(file, "added", TextureCache::Drawn::Smaller);
    cache.preloadImage(Data("no picture"), "damaged", TextureCache::Drawn::AtFullSize);
    EXPECT_FALSE(cache.getTextureForKey("early"));
    EXPECT_TRUE(cache.isPreloading("early"));
    // Overtakes the preload of the same key, whose 2 x 2 picture must not replace this one when it
    // arrives.
    Texture2D* added = cache.addImage(patterned(3, 2), "added");
    // The damaged picture was asked for last, so the other two are expected to be settled once it
    // is. A failure has to end the preloading as well, or this wait would not finish.
    game.awaitUntil([&] { return !cache.isPreloading("damaged"); });

    ASSERT_TRUE(cache.getTextureForKey("early"));
    EXPECT_EQ(cache.getTextureForKey("early")->getContentSize(), Size(2, 2));
    EXPECT_EQ(cache.getTextureForKey("added"), added);
    EXPECT_FALSE(cache.getTextureForKey("damaged"));
    EXPECT_FALSE(cache.isPreloading("early"));
}

TEST(TextureCacheTest, PreloadedPicturesShrinkAsSmoothlyAsTheOthers)
{
    Journey game;
    TextureCache& cache = *game.director().getTextureCache();
    game.scene()->setBackgroundColor(Color4B::RED, -1);
    // One white column in four on transparent black, at sizes that halve into odd ones or into none that are powers
    // of two: at a quarter of the size, an even veil of white. One preloaded for its full size only gets its smaller
    // pictures once it is drawn smaller.
    struct Case
    {
        int width;
        int height;
        TextureCache::Drawn drawn;
    };
    for (const auto& [width, height, drawn] :
         {Case{64, 64, TextureCache::Drawn::Smaller}, Case{100, 36, TextureCache::Drawn::Smaller},
          Case{100, 36, TextureCache::Drawn::AtFullSize}}) {
        // Part of the file name because 100 x 36 occurs twice: under one path the cache would
        // answer the last case with the texture of the one before.
        const char* sizes = drawn == TextureCache::Drawn::Smaller ? "small" : "full";
        const std::string path = game.folder().path("lines" + std::to_string(width) + sizes + ".png");
        const auto lines = makeRef<Image>();
        lines->initWithSize(width, height);
        for (int x = 0; x < width; x += 4) {
            for (int y = 0; y < height; ++y)
                setImagePixel(lines.get(), x, y, 0xFFFFFFFF);
        }
        ASSERT_TRUE(lines->saveToFile(path));
        cache.preloadImage(FileUtils::getInstance()->getDataFromFile(path), path, drawn);
        game.awaitUntil([&] { return cache.getTextureForKey(path); });

        Sprite* sprite = game.add(Sprite::createWithTexture(cache.getTextureForKey(path)));
        sprite->setPosition(100, 100);
        sprite->setScale(0.25f);
        // A quarter of white adds about 64 to each channel and three quarters of the red remain,
        // about 191, which makes 255, 64, 64.
        EXPECT_PRED2(looksLike, game.pixel({100, 100}), Color4B(255, 64, 64, 255)) << path;
        sprite->removeFromParent();
    }
}

TEST(TextureCacheTest, ALargePreloadedPictureIsDrawnWholeWhileOnItsWayToTheGpu)
{
    Journey game;
    TextureCache& cache = *game.director().getTextureCache();
    game.scene()->setBackgroundColor(Color4B::RED, -1);
    // Sent in two bands of rows, and drawn unshrunk over the whole screen as soon as it has come.
    const std::string path = game.folder().path("large.png");
    const auto green = makeRef<Image>();
    green->initWithSize(1280, 1000);
    for (int y = 0; y < 1000; ++y) {
        for (int x = 0; x < 1280; ++x)
            setImagePixel(green.get(), x, y, Color4B::GREEN.packed());
    }
    ASSERT_TRUE(green->saveToFile(path));
    cache.preloadImage(FileUtils::getInstance()->getDataFromFile(path), path, TextureCache::Drawn::AtFullSize);
    EXPECT_TRUE(cache.arePreloadsArriving());
    game.awaitUntil([&] { return cache.getTextureForKey(path); });
    // The texture can already be found by its key while rows of it are still being sent.
    EXPECT_TRUE(cache.arePreloadsArriving());

    // Centred on the screen, the picture reaches from y = -140 to 860, so both bands are in view.
    game.add(Sprite::createWithTexture(cache.getTextureForKey(path)))->setPosition(640, 360);
    const RefPtr<Image> picture = game.capture();
    // Near the bottom, in the middle and near the top, so that a missing band would show at one
    // end or the other.
    for (const float y : {10.0f, 360.0f, 710.0f})
        EXPECT_PRED2(looksLike, game.pixel(*picture, {640, y}), Color4B::GREEN) << y;
    game.awaitUntil([&] { return !cache.arePreloadsArriving(); });
}
