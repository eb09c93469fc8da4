/*
 * Plays small animated pictures in a running game and checks the frame numbers they report, the
 * pixel colours on screen and the entries in the texture cache. The fixture adds a node to the
 * game, waits for its loaded callback and then collects frame numbers while the game's clock
 * advances. Both callbacks write into lists that the whole test shares, so these have to be
 * cleared between one measurement and the next. Other cases decode directly on a node, take single
 * frames out of a file, or hold a decoder back to see on which thread its node is destroyed.
 */
#include "foundation/core/Digest.h"
#include "platform/engine/base/Clock.h"
#include "platform/engine/render/TextureCache.h"
#include "support/journey/Journey.h"
#include "widgets/pictures/AGif.h"
#include "widgets/pictures/APng.h"
#include "widgets/pictures/AWebP.h"
#include "widgets/pictures/AnimateImageFactory.h"
#include "widgets/pictures/PictureFiles.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <thread>

using ax::asBytes;
using ax::Color4B;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AnimateImageTest : public testing::Test
{
protected:
    // Waits for either outcome, so a test has to look at reports itself to learn whether loading
    // worked. The frame callback is set after the wait, so the frame shown on loading is not
    // recorded and the first number collected is usually 1.
    AnimateImage* load(const std::string& file, int loops = 0)
    {
        AnimateImage* image = game.add(createAnimateImage(asBytes(file), loops, 1));
        // A test may load several files in turn. With an old report left in the list, the wait
        // below would end before the new node had loaded.
        reports.clear();
        image->setLoadedCallback([this](AnimateImage*, bool loaded) { reports.push_back(loaded); });
        game.awaitUntil([this] { return !reports.empty(); });
        image->setFrameCallback([this](AnimateImage*, int frame) { shown.push_back(frame); });
        return image;
    }

    std::vector<int> framesShownIn(float seconds)
    {
        // Drops what was shown between two calls, so the result covers just these seconds.
        shown.clear();
        game.advance(seconds);
        return shown;
    }

    // The point is the middle of a 64 x 64 picture that sits at the corner of the scene.
    Color4B color() { return game.pixel({32, 32}); }

    /// Each format, with the making of an empty node of it and a file of it.
    static std::vector<std::pair<AnimateImage* (*)(), std::string>> formats()
    {
        // A pointer to a function that returns a derived class does not convert to one that
        // returns the base. A lambda without captures and with the base as its return type does
        // fit the list.
        return {{[]() -> AnimateImage* { return AGif::create(); }, animatedFile("gif")},
                {[]() -> AnimateImage* { return APng::create(); }, animatedFile("png")},
                {[]() -> AnimateImage* { return AWebP::create(); }, animatedFile("webp")}};
    }

    Journey game;
    std::vector<bool> reports;
    std::vector<int> shown;
};

/// A picture whose decoder holds its only frame back until it is let go, or until two seconds have passed.
class HeldImage : public AnimateImage
{
public:
    // The sixteen bytes are a mere filler, since decode ignores its input.
    static HeldImage* create() { return decoding(created(new HeldImage), asBytes(std::string(16, 'x')), 0, 1); }
    // Leaves the id of the destroying thread behind. As long as destroyedOn is the default id, no
    // node has been destroyed since the last reset.
    ~HeldImage() override { destroyedOn = std::this_thread::get_id(); }

    // Static because decode has no node to ask, and atomic because the decoder sets this flag
    // while the test polls it from another thread. The next flag goes the opposite way, from test
    // to decoder.
    static inline std::atomic<bool> decoding_ = false;
    static inline std::atomic<bool> letGo = false;
    static inline std::thread::id destroyedOn;

private:
    static void decode(std::span<const uint8_t>, FrameSink& sink)
    {
        decoding_ = true;
        // The deadline lets the decoder end even if a test stops before it sets letGo.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!letGo && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // One opaque white frame: 2 x 2 pixels of four bytes make the 16 bytes.
        if (sink.begin({.width = 2, .height = 2, .frameCount = 1}))
            sink.addFrame(std::vector<uint8_t>(16, 255), 0.1f);
        decoding_ = false;
    }

    static constexpr Format kHeld{Type::Gif, "held", 1, &decode};

    HeldImage() : AnimateImage(kHeld) {}
};

} // namespace

TEST_F(AnimateImageTest, PlaysItsLoopsAtItsSpeedAndRestsOnTheLastFrame)
{
    AnimateImage* image = load(animatedFile("gif"), 2);
    EXPECT_EQ(image->getImageType(), AnimateImage::Type::Gif);
    EXPECT_EQ(image->getFrameCount(), 3);
    EXPECT_EQ(image->getContentSize(), ax::Size(64, 64));
    // Frame 0 was already on screen, so 1 and 2 finish the first loop and 0, 1, 2 are the second.
    // Nothing follows in the rest of the five seconds.
    EXPECT_THAT(framesShownIn(5), ElementsAre(1, 2, 0, 1, 2));
    EXPECT_EQ(color(), Color4B::BLUE);

    // Without playing, the node goes back to its first frame, which is red, and stays there until
    // it is resumed.
    image->play(false, AnimateImage::kEndless, 1);
    EXPECT_THAT(framesShownIn(1), IsEmpty());
    EXPECT_EQ(color(), Color4B::RED);
    image->resume();
    image->setSpeed(2);
    // A frame lasts 0.2 seconds, thus 0.1 at double speed. In 1.05 seconds ten changes fall due,
    // and the spare half interval keeps rounding from adding or losing one.
    EXPECT_EQ(framesShownIn(1.05f).size(), 10u);
    image->setSpeed(1e9f);
    // However many frames are overdue, one step of the game reports no more than one round of the
    // three.
    EXPECT_EQ(framesShownIn(Journey::kFrame).size(), 3u);
    image->pause();
    EXPECT_THAT(framesShownIn(1), IsEmpty());
    // Neither play, pause nor a new speed may report loading a second time.
    EXPECT_THAT(reports, ElementsAre(true));
}

TEST_F(AnimateImageTest, AWebPFileChoosesItsOwnLoopCountEvenWithoutDelays)
{
    // The node is told to play once, which would give three frames at most. More than ten show
    // that the file's own loop count wins, and the upper bound shows that delays of zero do not
    // run unchecked.
    load(outputOf("webpmux -duration 0 input -o out 2>log; cat out", animatedFile("webp")), 1);
    EXPECT_THAT(framesShownIn(1).size(), testing::AllOf(testing::Gt(10u), testing::Le(180u)));
}

TEST_F(AnimateImageTest, CompletesWithTheFramesThatAFileReallyHas)
{
    const std::string file = animatedFile("png");
    // Cuts within the last data chunk, before its type, so the third frame has no pixels although
    // the file still announces three. The two whole frames take turns: 0.7 seconds hold three
    // changes of 0.2.
    load(file.substr(0, file.rfind("fdAT")));
    EXPECT_THAT(framesShownIn(0.7f), ElementsAre(1, 0, 1));
    EXPECT_THAT(reports, ElementsAre(true));

    load(stillFile("blue"))->play(true, AnimateImage::kEndless, 1);
    game.advance(1);
    EXPECT_EQ(color(), Color4B::BLUE);
    EXPECT_THAT(reports, ElementsAre(true));

    std::string huge = animatedFile("gif");
    // Bytes 6 to 9 of a GIF are the width and height of its screen, two bytes each. They now say
    // 65535 x 65535, which has to be refused rather than allocated.
    huge.replace(6, 4, "\xFF\xFF\xFF\xFF");
    load(huge);
    EXPECT_THAT(reports, ElementsAre(false));
}

TEST_F(AnimateImageTest, EqualFilesShareTexturesUntilTheLastUserGoes)
{
    const std::string file = animatedFile("gif");
    AnimateImage* first = load(file);
    AnimateImage* second = load(file);
    // The picture's first child holds the frames, and each frame node is named after the cache key
    // of its texture.
    const std::string key = first->getChildren()[0]->getChildren()[0]->getName();
    const ax::Texture2D* texture = first->getFrameTexture(0);
    ASSERT_NE(texture, nullptr);

    // The texture must outlive the first node because the second still shows it. Once the second
    // has gone too, the key must lead to nothing, or textures would pile up in the cache.
    first->removeFromParent();
    game.step();
    EXPECT_EQ(second->getFrameTexture(0), texture);
    EXPECT_EQ(game.director().getTextureCache()->getTextureForKey(key), texture);
    second->removeFromParent();
    game.step();
    EXPECT_EQ(game.director().getTextureCache()->getTextureForKey(key), nullptr);
}

TEST_F(AnimateImageTest, ADecoderBehindTheClockShowsOneFrameAloneWithoutTheBackground)
{
    // Only the first frame is left in the cache, so that the others arrive in later frames of the game.
    const std::string file = animatedFile("webp");
    const ax::Node* earlier = load(file)->getChildren()[0];
    for (const ax::Node* frame : earlier->getChildren()) {
        // The z order of a frame node is its frame number, and INT_MIN marks the background. The
        // condition therefore spares both the background and frame 0.
        if (frame->getLocalZOrder() > 0)
            game.director().getTextureCache()->removeTextureForKey(frame->getName());
    }
    // Not made with load(), which would wait for the loaded report, when the later frames might
    // already be there.
    const ax::Node* holder = game.add(createAnimateImage(asBytes(file), 0, 1))->getChildren()[0];
    // Searches anew on each call, as frames join the holder while the test waits. Null means that
    // the frame has not arrived.
    const auto layer = [holder](int z) {
        const auto found = std::ranges::find(holder->getChildren(), z, &ax::Node::getLocalZOrder);
        return found != holder->getChildren().end() ? *found : nullptr;
    };
    game.awaitUntil([&] { return layer(0); });
    ASSERT_NE(layer(INT_MIN), nullptr);
    EXPECT_TRUE(layer(INT_MIN)->isVisible());
    ASSERT_EQ(layer(1), nullptr);

    // Makes frame 1 long overdue before it arrives. It must then appear by itself, with frame 0
    // and the background both hidden.
    ax::Clock::advance(std::chrono::seconds(10));
    game.awaitUntil([&] { return layer(1); });
    EXPECT_FALSE(layer(INT_MIN)->isVisible());
    EXPECT_EQ(std::ranges::count_if(holder->getChildren(), [](const ax::Node* each) { return each->isVisible(); }), 1);
}

TEST_F(AnimateImageTest, DecodesAtOnceWhenGivenItsFileDirectly)
{
    for (const auto& [create, file] : formats()) {
        AnimateImage* damaged = game.add(create());
        damaged->setLoadedCallback([this](AnimateImage*, bool loaded) { reports.push_back(loaded); });
        // A third of the file is too little to load. The return value tells so at once, while the
        // callback follows later.
        EXPECT_FALSE(damaged->initWithData(asBytes(file.substr(0, file.size() / 3)), true, 1));
        AnimateImage* image = game.add(create());
        image->setLoadedCallback([this](AnimateImage*, bool loaded) { reports.push_back(loaded); });
        image->setFrameCallback([this](AnimateImage*, int frame) { shown.push_back(frame); });
        EXPECT_TRUE(image->initWithData(asBytes(file), false, 1));
        EXPECT_FALSE(image->initWithData(asBytes(file), true, 1)) << "a node decodes one file";
        // Everything is decoded and waits only for the game's next frame, which hands the textures over.
        reports.clear();
        game.awaitUntil([this] { return reports.size() == 2; });
        // One report for each node, in the order in which they were given their data.
        EXPECT_THAT(reports, ElementsAre(false, true));

        // The key consists of the checksum and length of the file and the frame number, so it
        // depends on the contents and not on the node or format.
        const std::string key = fmt::format("animate#{}_{}_2", crc32Of(asBytes(file)), file.size());
        EXPECT_EQ(image->getFrameTexture(2), game.director().getTextureCache()->getTextureForKey(key));
        EXPECT_NE(image->getFrameTexture(2), nullptr);
        EXPECT_EQ(image->getFrameCount(), 3);
        // Not playing: it rests on its first frame.
        EXPECT_THAT(framesShownIn(1), IsEmpty());
        EXPECT_EQ(color(), Color4B::RED);
        damaged->removeFromParent();
        image->removeFromParent();
    }
}

TEST_F(AnimateImageTest, TakesOneFrameOutOfAFileAndLeavesTheNodeAlone)
{
    // Stands in transparent for a missing picture, so that found and missing frames fit into one
    // table.
    const auto colorOf = [](const ax::RefPtr<ax::Image>& image) {
        return image ? Color4B(getImagePixel(image, 32, 32)) : Color4B::TRANSPARENT;
    };
    for (const auto& [create, file] : formats()) {
        const ax::RefPtr<AnimateImage> image = create();
        // Index 3 is the first one past the end and 1000 lies far beyond it.
        for (const auto& row : {std::pair(0, Color4B::RED),
                                {1, Color4B::GREEN},
                                {2, Color4B::BLUE},
                                {3, Color4B::TRANSPARENT},
                                {1000, Color4B::TRANSPARENT}}) {
            const auto& [index, expected] = row;
            std::vector<Color4B> extracted;
            // The callback has to run exactly once even if there is no such frame, and then gets a
            // null picture. Collecting colours in a list shows a missing call as well as a second
            // one.
            const bool found = image->load(asBytes(file), index, [&](int frame, const ax::RefPtr<ax::Image>& picture) {
                EXPECT_EQ(frame, row.first);
                EXPECT_TRUE(!picture || (picture->getWidth() == 64 && picture->getHeight() == 64));
                extracted.push_back(colorOf(picture));
            });
            EXPECT_EQ(found, expected != Color4B::TRANSPARENT) << file.substr(0, 4) << " " << index;
            EXPECT_THAT(extracted, ElementsAre(expected)) << file.substr(0, 4) << " " << index;
        }
        int calls = 0;
        EXPECT_FALSE(image->load(asBytes("GIF89a and nothing of a picture after that"), 0,
                                 [&](int, const ax::RefPtr<ax::Image>& picture) { calls += picture ? 2 : 1; }));
        EXPECT_EQ(calls, 1);

        game.step();
        EXPECT_EQ(image->getFrameCount(), 0);
        EXPECT_EQ(image->getFrameTexture(0), nullptr);
        EXPECT_THAT(image->getChildren()[0]->getChildren(), IsEmpty());
    }
}

TEST_F(AnimateImageTest, ANodeLetGoWhileItDecodesLivesUntilTheDecoderEndsAndGoesOnTheMainThread)
{
    // The flags are static and outlast a node, so they are set back before the decoder can start.
    HeldImage::letGo = false;
    HeldImage::destroyedOn = {};
    HeldImage* image = game.add(HeldImage::create());
    // The node must be let go while its decoder runs. Removed earlier, it might never have had one
    // to wait for.
    game.awaitUntil([] { return HeldImage::decoding_.load(); });
    image->removeFromParent();
    game.step(3);
    EXPECT_EQ(HeldImage::destroyedOn, std::thread::id()) << "the node waits for its decoder, and the game does not";

    HeldImage::letGo = true;
    // Waiting goes on stepping the game, which gives the main thread its chance to drop the last
    // reference.
    game.awaitUntil([] { return HeldImage::destroyedOn != std::thread::id(); });
    EXPECT_EQ(HeldImage::destroyedOn, std::this_thread::get_id());
}
