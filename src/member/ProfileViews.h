#pragma once

// What the offline and the online profile draw alike: a best hand, the points chart and a statistics row.

#include "widgets/CChartLine.h"
#include "widgets/FigureRow.h"

#include <array>
#include <cstdint>
#include <string>

namespace ax {
class Node;
}

/// One of the best hands that a profile shows, with its tile codes.
struct BestHand
{
    /// Already formatted for the reader.
    std::string time;
    /// Each list ends at its first 0.
    std::array<uint8_t, 8> flowers{};
    /// 1 and 2 are sets of three tiles, 3 and 4 kongs; other kinds use no tiles.
    std::array<uint8_t, 5> melds{};
    /// The tiles of the sets in order, four for a kong, then the rest of the hand.
    std::array<uint8_t, 24> tiles{};
};

/// A kind of meld, as a best hand counts its tiles.
enum class MeldShape { Three, Kong, Other };
MeldShape meldShapeOf(int kind);

/// Draws the hand into the node, whose children are its own.
void drawBestHand(ax::Node& card, const BestHand& hand);

/// Points compared with the one before: the same in black, rising in red, falling in green.
ax::Color4B colourOfStep(int32_t previous, int32_t value);
/// The series of the profile's chart, ready for its points.
CChartLine::SERIES pointsSeries();
/// Replaces the page's "chart" and its labels.
void showPointsChart(ax::Node& page, const CChartLine::SERIES& series, ax::Vec2 place);

/// A row of a statistics table: both texts shrink together until they fit side by side. Empty texts draw a separator.
void fillStatisticsRow(ax::Node& row, const std::string& label, const std::string& value, size_t index,
                       const FigureRowStyle& style);
