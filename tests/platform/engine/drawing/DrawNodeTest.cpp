/*
 * Draws shapes and layers, then probes pixels for outline, coverage, tint and greyness. The
 * RoundedRect tests check the computed points alone, while the others render through a Journey.
 * Many shapes are half transparent on black, so a spot painted twice shows up brighter than one
 * painted once.
 */
#include "platform/engine/render/DrawNode.h"

#include "platform/engine/render/LayerGradient.h"
#include "platform/engine/render/Shapes.h"
#include "support/journey/Journey.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

using namespace ax;

namespace {

// Solid shapes take this shade while grey, whether they were drawn in red, green or tinted white.
constexpr Color4B kGrey{88, 88, 88, 255};
// On black this gives a level of 128. Two layers of it would give about 192, which reveals
// overlapping pieces.
constexpr Color4B kHalfWhite{255, 255, 255, 128};

Color4B shade(uint8_t level)
{
    return {level, level, level, 255};
}

TEST(RoundedRect, RunsAnticlockwiseFromTheRightEdgeWhicheverCornersAreGiven)
{
    // 16 segments give four points to a corner. The ends of the straight edges appear twice, and
    // the point between them lies at 45 degrees: 90 + 7.07 = 97.07.
    const std::vector<Vec2> expected{{100, 10}, {100, 40},       {100, 40}, {97.07f, 47.07f}, {90, 50}, {10, 50},
                                     {10, 50},  {2.93f, 47.07f}, {0, 40},   {0, 10},          {0, 10},  {2.93f, 2.93f},
                                     {10, 0},   {90, 0},         {90, 0},   {97.07f, 2.93f}};
    const std::vector<Vec2> points = shapes::roundedRect({0, 0}, {100, 50}, 10, 16);
    ASSERT_EQ(points.size(), expected.size());
    for (size_t index = 0; index < points.size(); ++index)
        EXPECT_LT(points[index].distance(expected[index]), 0.01) << index;
    EXPECT_EQ(shapes::roundedRect({100, 50}, {0, 0}, 10, 16), points);
}

TEST(RoundedRect, RoundsTheEndsFullyWhenTheRadiusPassesHalfTheShorterSide)
{
    // Corners of radius 50 on a band 50 high would cross and fold the outline over itself.
    const std::vector<Vec2> points = shapes::roundedRect({0, 0}, {100, 50}, 50, 40);
    // The shoelace sum gives twice the signed area. Loops that run the other way count as
    // negative, so a folded outline would fall short of the expected area.
    float twiceTheArea = 0;
    for (size_t index = 0; index < points.size(); ++index) {
        const Vec2 from = points[index], to = points[(index + 1) % points.size()];
        twiceTheArea += from.x * to.y - from.y * to.x;
    }
    // A square between two half circles of 16 steps each.
    const float stadium = 50 * 50 + 16 * std::sin(std::numbers::pi_v<float> / 16) * 25 * 25;
    EXPECT_NEAR(twiceTheArea / 2, stadium, 0.5);
}

class DrawNodeTest : public testing::Test
{
protected:
    Journey game;
    DrawNode* node = game.add(DrawNode::create());
};

TEST_F(DrawNodeTest, RefusesRoundedRectanglesThatCannotBeDrawn)
{
    // A radius of 60 is refused, and so are fewer than 10 segments. Each round expects one warning
    // from the filled and one from the outlined call, in that order.
    for (const auto& [radius, segments] : {std::pair{60.0f, 20u}, {10.0f, 7u}, {10.0f, 8u}, {10.0f, 9u}}) {
        node->drawSolidRoundedRect({0, 0}, {100, 50}, radius, segments, Color4B::RED);
        node->drawRoundedRect({0, 0}, {100, 50}, radius, segments, Color4B::RED);
        EXPECT_THAT(game.takeWarnings(), testing::ElementsAre("ax::DrawNode::drawSolidRoundedRect: error parameter",
                                                              "ax::DrawNode::drawRoundedRect: error parameter"));
    }
    EXPECT_EQ(game.pixel({50, 25}), Color4B::BLACK);

    // A radius of 50 is still accepted and has to be reduced to 25. An outline folded over itself
    // would cover the middle twice and come out brighter than 128.
    node->drawSolidRoundedRect({0, 0}, {100, 50}, 50, 10, kHalfWhite);
    EXPECT_PRED2(looksLike, game.pixel({50, 25}), shade(128));
}

TEST_F(DrawNodeTest, DrawsShapesWithEvenCoverage)
{
    node->drawSolidRoundedRect({100, 400}, {400, 600}, 30, 40, Color4B::RED);
    node->drawRoundedRect({500, 400}, {800, 600}, 30, 20, kHalfWhite, 10);
    node->drawRect({900, 400}, {1200, 600}, kHalfWhite, 10);
    node->drawSolidCircle({250, 200}, 100, 50, Color4B::GREEN);
    node->drawLine({500, 260}, {800, 260}, kHalfWhite, 20);
    node->drawLine({500, 200}, {800, 200}, kHalfWhite, 20, DrawNode::LineEnd::Round);
    node->drawLine({500, 140}, {800, 140}, kHalfWhite, 20, DrawNode::LineEnd::Square);
    node->drawSolidPoly(std::vector<Vec2>{{900, 100}, {1200, 100}, {1050, 300}}, Color4B::BLUE, 8, Color4B::YELLOW);

    // The outlines lie half on each side of their edge: with a width of 10, the one at x = 500
    // covers 495 to 505. The points around (900, 400) and at (795, 200) lie where pieces meet and
    // must be painted exactly once. A line end at 800 stops there when plain, reaches 810 at its
    // tip when round, and fills its corners, such as (808, 148), only when square.
    const std::pair<Vec2, Color4B> probes[] = {
        {{102, 500}, Color4B::RED},   {{103, 403}, Color4B::BLACK},   {{497, 500}, shade(128)},
        {{508, 500}, Color4B::BLACK}, {{897, 397}, shade(128)},       {{902, 402}, shade(128)},
        {{345, 200}, Color4B::GREEN}, {{330, 280}, Color4B::BLACK},   {{805, 260}, Color4B::BLACK},
        {{805, 200}, shade(128)},     {{795, 200}, shade(128)},       {{808, 208}, Color4B::BLACK},
        {{808, 148}, shade(128)},     {{1050, 102}, Color4B::YELLOW}, {{1050, 110}, Color4B::BLUE},
    };
    const RefPtr<Image> picture = game.screenshot("shapes");
    for (const auto& [point, color] : probes)
        EXPECT_PRED2(looksLike, game.pixel(*picture, point), color) << point.x << ", " << point.y;

    node->clear();
    EXPECT_EQ(game.pixel({250, 200}), Color4B::BLACK);
}

TEST_F(DrawNodeTest, ColourAndOpacitySetWhileGreyShowWhenItEnds)
{
    node->drawSolidRect({0, 0}, {100, 100}, Color4B::WHITE);
    node->drawSolidRect({100, 0}, {200, 100}, kHalfWhite);
    node->setGrey(true, false);
    node->setColor({128, 255, 255});
    // The tint set meanwhile does not show yet. The half transparent shape gives 88 * 128 / 255 =
    // 44.
    EXPECT_PRED2(looksLike, game.pixel({50, 50}), kGrey);
    EXPECT_PRED2(looksLike, game.pixel({150, 50}), shade(44));

    node->setOpacity(128);
    node->setGrey(false, false);
    // Now tint and opacity both count: red 128 at half opacity gives 64, and the half transparent
    // shape has half of that.
    EXPECT_PRED2(looksLike, game.pixel({50, 50}), Color4B(64, 128, 128, 255));
    EXPECT_PRED2(looksLike, game.pixel({150, 50}), Color4B(32, 64, 64, 255));
}

TEST_F(DrawNodeTest, ShapesStayGreyWhenMoreAreDrawnMeanwhile)
{
    node->drawSolidRect({0, 0}, {100, 100}, Color4B::RED);
    node->setGrey(true, false);
    node->drawSolidRect({100, 0}, {200, 100}, Color4B::GREEN);
    node->setGrey(false, false);
    // Unlike in the test above, a shape was added during the grey spell. The earlier one then
    // keeps its grey after the spell ends, while the new one shows the colour it was given.
    EXPECT_PRED2(looksLike, game.pixel({50, 50}), kGrey);
    EXPECT_PRED2(looksLike, game.pixel({150, 50}), Color4B::GREEN);
}

TEST_F(DrawNodeTest, LayersAndShapesGoGreyWithTheirParentAndComeBack)
{
    Layer* const layers[] = {LayerColor::create(Color4B::RED),
                             LayerGradient::create(Color4B::BLUE, Color4B::RED, {0, 1}),
                             LayerGradient::create(Color4B::RED, Color4B::BLUE, {0, 1})};
    float x = 0;
    for (Layer* layer : layers) {
        game.add(layer);
        layer->setContentSize(300, 720);
        // std::exchange returns the old x, so the layers stand at 0, 300 and 600, clear of the
        // circle around 1100.
        layer->setPositionX(std::exchange(x, x + 300));
    }
    node->drawSolidCircle({1100, 360}, 100, 50, Color4B::GREEN);
    const RefPtr<Image> coloured = game.screenshot("layers");
    EXPECT_PRED2(looksLike, game.pixel(*coloured, {450, 0}), Color4B::BLUE);
    EXPECT_PRED2(looksLike, game.pixel(*coloured, {450, 360}), Color4B(128, 0, 128, 255));

    game.scene()->setGrey(true, true);
    const RefPtr<Image> grey = game.screenshot("layers-grey");
    // The blue end of a gradient turns to 44 and the red end to 88. With one gradient each way, a
    // mix-up of the ends would show.
    const std::pair<Vec2, Color4B> probes[] = {{{150, 360}, kGrey}, {{450, 1}, shade(44)},   {{450, 718}, kGrey},
                                               {{750, 1}, kGrey},   {{750, 718}, shade(44)}, {{1100, 360}, kGrey}};
    for (const auto& [point, color] : probes)
        EXPECT_PRED2(looksLike, game.pixel(*grey, point), color) << point.x << ", " << point.y;

    game.scene()->setGrey(false, true);
    // Every pixel has to match the first picture, so nothing of the grey may remain.
    EXPECT_TRUE(game.screenshot("layers-grey-off")->toRgba() == coloured->toRgba());
}

} // namespace
