#include "member/ProfileViews.h"

#include "foundation/Language.h"
#include "table/CardImage.h"
#include "widgets/Buttons.h"

#include <fmt/format.h>

using namespace ax;

namespace {

constexpr Color4B kInk = Color4B::BLACK;

constexpr float kTileStep = 81;
constexpr float kMeldStep = 243;
constexpr float kFlowerStep = 59;
constexpr float kFlowerScale = 0.7f;
constexpr float kKongTop = 20;
constexpr float kHandGap = 20;

constexpr Size kChartSize{650, 150};
constexpr Color4B kRising{255, 0, 0, 255};
constexpr Color4B kFalling{0, 255, 0, 255};
constexpr float kChartLineWidth = 2;
constexpr float kChartLabelGap = 6;

constexpr float kSeparatorInset = 20;
/// The panel's bottom right ornament, which the count of hands under the chart keeps clear of.
constexpr float kCornerOrnamentWidth = 28;

void addTile(Node& card, int code, Vec2 place, float scale = 1)
{
    Sprite* tile = CardImage::getInstance()->createSeatCard(0, static_cast<Tile>(code));
    addPlaced(&card, tile, {.position = place, .anchor = Vec2::ANCHOR_BOTTOM_LEFT, .scale = scale});
}

void addChartLabel(Node& chart, std::string_view text, Vec2 place, Vec2 anchor)
{
    addLabel(&chart, text, {.size = 16, .color = kInk, .position = place, .anchor = anchor, .wrap = false});
}

} // namespace

MeldShape meldShapeOf(int kind)
{
    return kind == 1 || kind == 2 ? MeldShape::Three : kind == 3 || kind == 4 ? MeldShape::Kong : MeldShape::Other;
}

void drawBestHand(Node& card, const BestHand& hand)
{
    addLabel(&card, hand.time,
             {.size = 50,
              .color = kInk,
              .outline = {{88, 88, 88, 255}, 2},
              .position = {1500, 170},
              .anchor = Vec2::ANCHOR_BOTTOM_RIGHT,
              .wrap = false,
              .name = "time"});

    for (size_t i = 0; i < hand.flowers.size() && hand.flowers[i] != 0; ++i)
        addTile(card, hand.flowers[i], {15 + kFlowerStep * static_cast<float>(i), 145}, kFlowerScale);

    float x = 0;
    size_t tile = 0;
    const auto tileAt = [&hand](size_t index) { return index < hand.tiles.size() ? hand.tiles[index] : 0; };
    for (size_t i = 0; i < hand.melds.size() && hand.melds[i] != 0; ++i) {
        const MeldShape shape = meldShapeOf(hand.melds[i]);
        if (shape == MeldShape::Other)
            continue;
        for (size_t j = 0; j < 3; ++j)
            addTile(card, tileAt(tile + j), {x + kTileStep * static_cast<float>(j), 0});
        // The fourth tile of a kong lies on the middle one.
        if (shape == MeldShape::Kong)
            addTile(card, tileAt(tile + 3), {x + kTileStep, kKongTop});
        tile += shape == MeldShape::Kong ? 4 : 3;
        x += kMeldStep;
    }
    x += kHandGap;
    for (; tile < hand.tiles.size() && tileAt(tile) != 0; ++tile, x += kTileStep)
        addTile(card, tileAt(tile), {x, 0});
}

Color4B colourOfStep(int32_t previous, int32_t value)
{
    return value == previous ? kInk : value > previous ? kRising : kFalling;
}

CChartLine::SERIES pointsSeries()
{
    return {.averageWidth = kChartLineWidth, .averageColor = {166, 166, 166, 255}};
}

void showPointsChart(Node& page, const CChartLine::SERIES& series, Vec2 place)
{
    if (Node* old = page.getChildByName("chart"))
        old->removeFromParent();
    Node* holder =
        addPlaced(&page, Node::create(), {.position = place, .anchor = Vec2::ANCHOR_BOTTOM_LEFT, .name = "chart"});
    CChartLine* chart = CChartLine::create(static_cast<int>(kChartSize.width), static_cast<int>(kChartSize.height));
    chart->addSeries(series);
    chart->showGrid = true;
    chart->gridColor = {210, 210, 210, 255};
    chart->gridColumns = 6;
    chart->gridRows = 5;
    chart->backgroundColor = {255, 237, 214, 255};
    chart->updateChart(false);
    addPlaced(holder, chart, {.anchor = Vec2::ANCHOR_BOTTOM_LEFT});

    const int highest = chart->getMaxValue();
    const int lowest = chart->getMinValue();
    addChartLabel(*holder, localized("member_chart", static_cast<int>(series.points.size())), {kChartSize.width - kCornerOrnamentWidth, -4}, Vec2::ANCHOR_TOP_RIGHT);
    addChartLabel(*holder, std::to_string(highest), {-kChartLabelGap, kChartSize.height}, Vec2::ANCHOR_TOP_RIGHT);
    addChartLabel(*holder, std::to_string(lowest), {-kChartLabelGap, 0}, Vec2::ANCHOR_BOTTOM_RIGHT);
    addChartLabel(*holder, std::to_string((highest - lowest) / 2 + lowest), {-kChartLabelGap, kChartSize.height / 2},
                  Vec2::ANCHOR_MIDDLE_RIGHT);
}

void fillStatisticsRow(Node& row, const std::string& label, const std::string& value, size_t index,
                       const FigureRowStyle& style)
{
    if (!label.empty() || !value.empty()) {
        fillFigureRow(row, label, value, index, style);
        return;
    }
    const Size size = style.size;
    addPlate(&row, {kSeparatorInset, size.height / 2, size.width - 2 * kSeparatorInset, 1}, Color4B::BLACK);
}
