/*
 * Draws clipped, partly uncovered and off-screen pictures and compares single pixels with the
 * expected colours. newFlood() covers far more than the area under test, so whatever shows of it
 * has been cut by the clipping node alone. newQuarters() gives each quarter its own colour, so a
 * picture that is turned or mirrored shows up as a wrong colour.
 */
#include "platform/engine/actions/Actions.h"
#include "platform/engine/render/ClippingNode.h"
#include "platform/engine/render/ClippingRectangleNode.h"
#include "platform/engine/render/DrawNode.h"
#include "platform/engine/render/ProgressTimer.h"
#include "platform/engine/render/RenderTexture.h"
#include "support/journey/Journey.h"

#include <gtest/gtest.h>

using namespace ax;

namespace {

Node* newFlood(Color4B color)
{
    DrawNode* node = DrawNode::create();
    node->drawSolidRect({-2000, -2000}, {2000, 2000}, color);
    return node;
}

/// A sprite from (0, 0) to (200, 200) in four colours, clockwise from the top right.
Sprite* newQuarters(Color4B first, Color4B second, Color4B third, Color4B fourth)
{
    const auto image = makeRef<Image>();
    image->initWithSize(2, 2);
    // Row 1 is the upper one here, so (1, 1) is the top right pixel.
    setImagePixel(image, 1, 1, first.packed());
    setImagePixel(image, 1, 0, second.packed());
    setImagePixel(image, 0, 0, third.packed());
    setImagePixel(image, 0, 1, fourth.packed());
    Sprite* sprite = Sprite::createWithTexture(Texture2D::fromImage(*image));
    // Two pixels are stretched over 200 units. Smoothing would blend the colours across the
    // borders between the quarters.
    sprite->getTexture()->setSmooth(false);
    sprite->setContentSize(200, 200);
    sprite->setPosition(100, 100);
    return sprite;
}

TEST(Clipping, NestedStencilsAndRectanglesFollowTheirNodesInALetterboxedWindow)
{
    Journey game({800, 600});
    DrawNode* disc = DrawNode::create();
    disc->drawSolidCircle({0, 0}, 100, 50, Color4B::WHITE);
    ClippingNode* round = game.add(ClippingNode::create(disc));
    round->setPosition(640, 360);
    // The scale applies to stencil and strip alike: the disc gets a radius of 200 around (640,
    // 360), and the strip reaches from there 1000 to the right and 40 up.
    round->setScale(2);
    round->addChild(newFlood(Color4B::RED));
    ClippingRectangleNode* strip = ClippingRectangleNode::create();
    strip->setContentSize(500, 20);
    strip->addChild(newFlood(Color4B::GREEN));
    round->addChild(strip);

    const RefPtr<Image> picture = game.screenshot("clipping");
    EXPECT_EQ(game.pixel(*picture, {630, 380}), Color4B::RED);
    // This point lies about 193 from the centre, inside both disc and strip. The next lies above
    // the strip, and the last is in the strip but 211 from the centre, so the outer stencil has to
    // cut it off.
    EXPECT_EQ(game.pixel(*picture, {830, 395}), Color4B::GREEN);
    EXPECT_EQ(game.pixel(*picture, {800, 405}), Color4B::RED);
    EXPECT_EQ(game.pixel(*picture, {850, 380}), Color4B::BLACK);

    // The region is in the strip's own units and now reaches left of its origin, from x = 540 to
    // 640 in the scene.
    strip->setClippingRegion({-50, 0, 50, 20});
    EXPECT_EQ(game.pixel({630, 380}), Color4B::GREEN);
    round->setVisible(false);
    EXPECT_EQ(game.pixel({630, 380}), Color4B::BLACK);
}

TEST(Clipping, AThresholdLeavesOutTheStencilsTransparentPixels)
{
    Journey game;
    ClippingNode* clip = game.add(ClippingNode::create(newQuarters(Color4B::BLACK, {}, {}, {})));
    clip->addChild(newFlood(Color4B::RED));
    // Without a threshold the whole area of the sprite serves as stencil, clear pixels included.
    // With a threshold of 0 only the opaque top right quarter is left.
    EXPECT_EQ(game.pixel({50, 50}), Color4B::RED);

    clip->setAlphaThreshold(0);
    EXPECT_EQ(game.pixel({50, 50}), Color4B::BLACK);
    EXPECT_EQ(game.pixel({150, 150}), Color4B::RED);
}

TEST(ProgressTimer, UncoversItsPictureClockwiseFromTheTop)
{
    Journey game;
    ProgressTimer* timer =
        game.add(ProgressTimer::create(newQuarters(Color4B::RED, Color4B::GREEN, Color4B::BLUE, Color4B::YELLOW)));
    timer->setContentSize(400, 200);
    timer->setPosition(200, 100);
    EXPECT_EQ(game.pixel({210, 190}), Color4B::BLACK);

    timer->runAction(ProgressTo::create(1, 100));
    // 38 of 60 frames uncover about 63 percent, a turn of some 228 degrees. That passes both right
    // quarters and ends within the bottom left one, which is why it shows blue at one point and
    // black at another.
    game.step(38);
    const RefPtr<Image> picture = game.screenshot("progress-timer");
    EXPECT_EQ(game.pixel(*picture, {395, 195}), Color4B::RED);
    EXPECT_EQ(game.pixel(*picture, {395, 5}), Color4B::GREEN);
    EXPECT_EQ(game.pixel(*picture, {100, 10}), Color4B::BLUE);
    EXPECT_EQ(game.pixel(*picture, {20, 80}), Color4B::BLACK);

    game.step(22);
    // Just left of the top is the last place the turn reaches.
    EXPECT_EQ(game.pixel({197, 195}), Color4B::YELLOW);
}

TEST(RenderTexture, SavesWhatWasDrawnUprightAndReportsAFailedSave)
{
    Journey game;
    const RefPtr<RenderTexture> target = RenderTexture::create(200, 240);
    target->render(newQuarters(Color4B::RED, Color4B::GREEN, Color4B::BLUE, Color4B::YELLOW));
    // The sprite is 200 high and the target 240, so the strip above it has to stay empty.
    EXPECT_EQ(getImagePixel(target->newImage(), 100, 220), 0u);

    std::vector<std::string> paths;
    // The second path needs a folder where the first save has put a file, so it cannot be written
    // and its callback gets an empty path.
    for (const char* name : {"~crop.jpg", "~crop.jpg/below a file.jpg"})
        target->saveToFile(name, [&](const std::string& path) { paths.push_back(path); });
    game.awaitUntil([&] { return paths.size() == 2; });

    const auto saved = makeRef<Image>();
    ASSERT_TRUE(saved->initWithImageFile(paths[0]));
    EXPECT_EQ(saved->getHeight(), 240);
    // Upside down, row 150 would show row 89, which is green. JPEG changes colours slightly, hence
    // looksLike.
    EXPECT_PRED2(looksLike, Color4B(getImagePixel(saved, 150, 150)), Color4B::RED);
    EXPECT_PRED2(looksLike, Color4B(getImagePixel(saved, 50, 50)), Color4B::BLUE);
    EXPECT_EQ(paths[1], "");
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
}

} // namespace
