#pragma once

#include "platform/engine/scene/Node.h"

#include <vector>

/// A small line chart of whole numbers. All its series share one scale, from the least value to the greatest.
class CChartLine : public ax::Node
{
public:
    std::string getDescription() const override { return describeAs("CChartLine"); }

    struct POINT
    {
        int value = 0;
        // Of the segment that ends at this point.
        ax::Color4B color = ax::Color4B::BLACK;
        float width = 2;
    };

    struct SERIES
    {
        bool showAverage = false;
        float averageWidth = 2;
        ax::Color4B averageColor = ax::Color4B::GRAY;
        std::vector<POINT> points;
        // Worked out by `updateChart`; 0 without points.
        int maximum = 0;
        int minimum = 0;
        int average = 0;
    };

    static CChartLine* create(int width, int height);

    void addSeries(const SERIES& series) { series_.push_back(series); }
    /// Draws everything anew; when animated, the segments fade in one after another.
    void updateChart(bool animate);
    // Of the first series, after `updateChart`; 0 without one.
    int getMaxValue() const { return series_.empty() ? 0 : series_.front().maximum; }
    int getMinValue() const { return series_.empty() ? 0 : series_.front().minimum; }

    bool showGrid = false;
    ax::Color4B backgroundColor = ax::Color4B::WHITE;
    ax::Color4B gridColor{88, 88, 88, 255};
    float gridColumns = 0;
    float gridRows = 0;

private:
    void measure();
    float heightOf(int value) const;
    void drawGrid(ax::Node& chart) const;
    void drawSeries(ax::Node& chart, const SERIES& series, bool animate) const;

    std::vector<SERIES> series_;
    int lowest_ = 0;
    int highest_ = 0;
    size_t mostPoints_ = 0;
};
