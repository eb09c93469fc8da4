/*
 * Checks controls that draw themselves by counting their parts and reading pixels from the
 * rendered scene. The chart tests place charts at the origin, so a value can be worked out as a
 * screen position. The other tests compare a nine-slice sprite with a plain one, and drag the zoom
 * panel's slider to see how the root is scaled and what is stored.
 */
#include "app/App.h"
#include "foundation/ProfileSqlite.h"
#include "support/game/Game.h"
#include "widgets/CChartLine.h"
#include "widgets/CSpriteResize.h"
#include "widgets/Enlarge.h"
#include "widgets/Sprites.h"

#include <climits>

namespace {

struct ChartTest : testing::Test
{
    Game game;

    /// 600 x 200 at the screen's origin, with thick red segments.
    CChartLine* add(std::initializer_list<int> values)
    {
        CChartLine::SERIES series;
        for (const int value : values)
            series.points.push_back({value, ax::Color4B::RED, 8});
        CChartLine* chart = game.add(CChartLine::create(600, 200));
        chart->addSeries(series);
        return chart;
    }

    static size_t linesOf(const CChartLine* chart) { return chart->getChildByName("_chart")->getChildrenCount(); }
};

struct DrawnControlsTest : testing::Test
{
    Game game;
};

TEST_F(ChartTest, SpansItsValuesOverAGridThatStartsAtZero)
{
    CChartLine* chart = add({-10, 30, 10});
    chart->showGrid = true;
    chart->gridColumns = 6;
    chart->gridRows = 5;
    chart->updateChart(false);
    // Drawing again replaces the first drawing, so one child is left.
    chart->updateChart(true);
    EXPECT_EQ(chart->getChildrenCount(), 1u);
    EXPECT_EQ(std::pair(chart->getMinValue(), chart->getMaxValue()), std::pair(-10, 30));
    // Five uprights, the zero line at 50, rows at 10, 90, 130 and 170, and two segments.
    EXPECT_EQ(linesOf(chart), 12u);

    game.advance(0.4f);
    // The values span 40 over a height of 200, 5 a unit, with points at x = 0, 300 and 600. The
    // first segment thus passes (150, 100) and the second (450, 150), which is still blank at 0.4
    // s because the segments do not appear all at once.
    EXPECT_PRED2(looksLike, game.pixel({150, 100}), ax::Color4B::RED);
    EXPECT_PRED2(looksLike, game.pixel({450, 150}), ax::Color4B::WHITE);
    game.advance(1);
    EXPECT_PRED2(looksLike, game.pixel({450, 150}), ax::Color4B::RED);
}

TEST_F(ChartTest, CopesWithEqualFewAndHugeValues)
{
    for (const auto values : {std::initializer_list<int>{}, {7}}) {
        CChartLine* chart = add(values);
        chart->updateChart(false);
        // A segment needs two points.
        EXPECT_EQ(linesOf(chart), 0u);
        EXPECT_EQ(chart->getMaxValue(), values.size() == 0 ? 0 : 7);
    }
    // Equal values leave no span to divide by, and the line lies at half the height, 100.
    add({INT_MAX, INT_MAX, INT_MAX})->updateChart(false);
    EXPECT_PRED2(looksLike, game.pixel({450, 100}), ax::Color4B::RED);
    // The span of these two does not fit in an int. At three quarters of the width the line stands
    // at 150.
    add({INT_MIN, INT_MAX})->updateChart(false);
    EXPECT_PRED2(looksLike, game.pixel({450, 150}), ax::Color4B::RED);
}

TEST_F(DrawnControlsTest, NineSlicesAtTheirOwnSizeLookLikeThePictureAndKeepTheirCornersWhenStretched)
{
    ax::Rect rect;
    bool unused = false;
    ax::Texture2D* texture = atlasMisc.getTexture("check1", rect, unused);
    const ax::Vec2 apart(200, 0);
    // The plain sprite gets the same region and flag as the sliced one, so only the two ways of
    // drawing are compared.
    for (const bool rotated : {false, true}) {
        game.scene()->removeAllChildren();
        const Placement corner{.anchor = ax::Vec2::ZERO};
        addPlaced(game.scene(), ax::Sprite::createWithTexture(texture, rect, rotated), corner);
        auto* sliced = game.add(CSpriteResize::create(texture, {20, 30, 10, 14}, rect, rotated));
        sliced->setPosition(apart);
        const auto same = game.capture();
        sliced->setContentSize(rect.size.width + 300, rect.size.height + 100);
        const auto stretched = game.capture();

        for (float x = 2.5f; x < rect.size.width; x += 5) {
            for (float y = 2.5f; y < rect.size.height; y += 5) {
                const ax::Vec2 point(x, y);
                const ax::Color4B expected = game.pixel(*same, point);
                ASSERT_PRED2(looksLike, game.pixel(*same, point + apart), expected);
                // The middle slice ends at x = 20 + 10 = 30 and y = 30 + 14 = 44. What lies beyond
                // is a corner, which moves by the whole 300 and 100 without changing.
                if (x > 30 && y > 44) {
                    ASSERT_PRED2(looksLike, game.pixel(*stretched, point + apart + ax::Vec2(300, 100)), expected);
                }
            }
        }
    }
}

TEST_F(DrawnControlsTest, TheZoomPanelStretchesTheRootAndStoresItsSetting)
{
    App::frameWidth = 1920;
    App::frameHeight = 1200;
    ax::Node* root = game.add(ax::Node::create());
    Enlarge::create(game.scene(), root);
    game.screenshot("zoom-panel");
    const ax::Vec2 middle = game.centerOf(game.find("slider"));
    App::fitScale = 0.8f;
    game.drag(middle, middle - ax::Vec2(400, 0));
    EXPECT_EQ(root->getScaleX(), 0.8f) << "none of the stretch leaves the fit";
    EXPECT_EQ(root->getScaleY(), 0.8f);
    App::fitScale = 1;
    game.drag(middle, middle + ax::Vec2(400, 0));
    // At full stretch the root fills the frame on each axis: 1920 / 1280 = 1.5 and 1200 / 720 =
    // 1.6667.
    EXPECT_FLOAT_EQ(root->getScaleX(), 1.5f);
    EXPECT_NEAR(root->getScaleY(), 1.6667f, 0.001f);
    game.click(ax::Vec2(10, 10));
    game.waitUntilGone("slider", 0.6f);
    EXPECT_EQ(ProfileSqlite::getInstance()->getInt("Extend"), 100);
}

} // namespace
