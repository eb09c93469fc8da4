/*
 * Draws series of whole numbers as line nodes on one background plate. updateChart is where it all
 * happens: it removes the old plate, measures every series for the common scale, then draws the
 * grid and the segments on a new plate. Points and public settings are read only then, so a change
 * to them shows after the next call.
 */
#include "widgets/CChartLine.h"

#include "platform/engine/actions/Actions.h"
#include "widgets/Sprites.h"

#include <algorithm>

namespace {

constexpr std::string_view kChartName = "_chart";
constexpr float kRevealSeconds = 2;
constexpr float kFadeSeconds = 0.2f;
/// Keeps rounding from putting a grid line on the chart's edge.
constexpr float kEdge = 0.01f;

// Each line is a node of its own, so that drawSeries can fade the segments in separately.
ax::Node* addLine(ax::Node& chart, ax::Vec2 from, ax::Vec2 to, ax::Color4B color, float width = 1)
{
    auto* line = ax::DrawNode::create();
    line->drawLine(from, to, color, width, ax::DrawNode::LineEnd::Round);
    chart.addChild(line);
    return line;
}

// Needs at least one point for the minimum and maximum, hence the early return that leaves zeros.
// The sum has 64 bits, so that large values do not overflow it, and the division drops the
// fraction: -1 and -2 average to -1.
void summarize(CChartLine::SERIES& series)
{
    series.minimum = series.maximum = series.average = 0;
    if (series.points.empty())
        return;
    const auto [least, greatest] = std::ranges::minmax(series.points, {}, &CChartLine::POINT::value);
    int64_t sum = 0;
    for (const CChartLine::POINT& point : series.points)
        sum += point.value;
    series.minimum = least.value;
    series.maximum = greatest.value;
    series.average = static_cast<int>(sum / std::ssize(series.points));
}

} // namespace

CChartLine* CChartLine::create(int width, int height)
{
    auto* chart = ax::createObject<CChartLine>();
    chart->setContentSize(static_cast<float>(width), static_cast<float>(height));
    return chart;
}

void CChartLine::updateChart(bool animate)
{
    removeChildByName(kChartName);
    // Has to come before any drawing, since heightOf and drawSeries use the scale and the point
    // count found here.
    measure();
    ax::Node* chart = addPlate(this, {ax::Vec2::ZERO, getContentSize()}, backgroundColor);
    chart->setName(kChartName);
    if (showGrid)
        drawGrid(*chart);
    for (const SERIES& series : series_)
        drawSeries(*chart, series, animate);
}

void CChartLine::measure()
{
    lowest_ = highest_ = 0;
    mostPoints_ = 0;
    for (SERIES& series : series_) {
        summarize(series);
        if (series.points.empty())
            continue;
        // The first series with points replaces the initial zeros instead of being compared with
        // them. Values from 40 to 90 so give a scale that starts at 40, not at 0.
        const bool first = mostPoints_ == 0;
        lowest_ = first ? series.minimum : std::min(lowest_, series.minimum);
        highest_ = first ? series.maximum : std::max(highest_, series.maximum);
        mostPoints_ = std::max(mostPoints_, series.points.size());
    }
}

// Maps the scale linearly onto the chart's height: from -10 to 30 on a height of 200, the value 0
// lies at 50. When all values are equal the range is 0, and the middle is used instead of dividing
// by it. The subtraction is done in double because the range of two ints may not fit an int.
float CChartLine::heightOf(int value) const
{
    const double range = static_cast<double>(highest_) - lowest_;
    return getHeight() * static_cast<float>(range == 0 ? 0.5 : (static_cast<double>(value) - lowest_) / range);
}

void CChartLine::drawGrid(ax::Node& chart) const
{
    const auto [width, height] = getContentSize();
    for (float column = 1; column < gridColumns - kEdge; ++column) {
        const float x = width * column / gridColumns;
        addLine(chart, {x, 0}, {x, height}, gridColor);
    }

    // When every value is negative, zero lies above the chart.
    const bool hasZeroLine = lowest_ < 0 && highest_ >= 0;
    const float zero = hasZeroLine ? heightOf(0) : 0;
    if (hasZeroLine)
        addLine(chart, {0, zero}, {width, zero}, ax::Color4B::BLACK);

    for (float row = 1; row < gridRows; ++row) {
        // Rows are counted up and down from the zero line, or from the bottom without one. With
        // height 200, 4 rows and zero at 50, the candidates inside the chart are 100 and 150;
        // those on or beyond its edges are dropped.
        for (const float y : {zero + height * row / gridRows, zero - height * row / gridRows}) {
            if (y > kEdge && y < height - kEdge)
                addLine(chart, {0, y}, {width, y}, gridColor);
        }
    }
}

void CChartLine::drawSeries(ax::Node& chart, const SERIES& series, bool animate) const
{
    // Points are spaced for the longest series, so a shorter one ends early: with 5 points at most
    // and a width of 400, a series of 3 ends at 200. The loop below needs two points to run, so
    // count - 1 is at least 1 when it divides.
    const auto count = static_cast<float>(mostPoints_);
    const auto placeOf = [&](size_t index) {
        return ax::Vec2(getWidth() * static_cast<float>(index) / (count - 1), heightOf(series.points[index].value));
    };
    for (size_t index = 1; index < series.points.size(); ++index) {
        const POINT& point = series.points[index];
        ax::Node* segment = addLine(chart, placeOf(index - 1), placeOf(index), point.color, point.width);
        if (!animate)
            continue;
        // Spreads the starts over the reveal time: with 5 points the four segments begin at 0,
        // 0.4, 0.8 and 1.2 seconds.
        const float delay = kRevealSeconds * static_cast<float>(index - 1) / count;
        segment->setOpacity(0);
        segment->runAction(ax::Sequence::create(ax::DelayTime::create(delay), ax::FadeIn::create(kFadeSeconds)));
    }
    if (series.showAverage) {
        const float y = heightOf(series.average);
        addLine(chart, {0, y}, {getWidth(), y}, series.averageColor, series.averageWidth);
    }
}
