#pragma once

// What the offline and the online profile share: the frame with its tabs, the member's band, a best hand, the points
// chart and a statistics row.

#include "platform/engine/base/RefPtr.h"
#include "widgets/CChartLine.h"
#include "widgets/FigureRow.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class ListView;

namespace ax {
class Node;
}

/// A tab of the profile's panel, which opens the page of that number.
struct ProfileTab
{
    std::string_view frame;
    int page;
    float x;
};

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

/// How the grey edge of a best hand's time is drawn.
enum class TimeEdge { Outline, Shadow };

/// Draws the hand into the node, whose children are its own.
void drawBestHand(ax::Node& card, const BestHand& hand, TimeEdge timeEdge);

/// Points compared with the one before: the same in black, rising in red, falling in green.
ax::Color4B colourOfStep(int32_t previous, int32_t value);
/// The series of the profile's chart, ready for its points.
CChartLine::SERIES pointsSeries();
/// Replaces the page's "chart" and its labels.
void showPointsChart(ax::Node& page, const CChartLine::SERIES& series, ax::Vec2 place);

/// A row of a statistics table: both texts shrink together until they fit side by side. Empty texts draw a separator.
/// Where a statistics table lies on its page: inside the panel's gold border and clear of its corner ornaments.
inline constexpr ax::Rect kStatisticsArea{56, 30, 694, 484};
inline constexpr FigureRowStyle kStatisticsRow{.size = {694, 52},
                                               .even = {255, 206, 171, 255},
                                               .odd = {255, 240, 219, 255},
                                               .ink = {96, 0, 3, 255},
                                               .fontSize = 36,
                                               .smallestFont = 20,
                                               .margin = 16};

void fillStatisticsRow(ax::Node& row, const std::string& label, const std::string& value, size_t index,
                       const FigureRowStyle& style);

/// Lets the stage's character shrink away and the new one spring up; nothing without a stage.
void swapStageRole(ax::Node* stage, int roleId);
/// The first node of that name below the root that is not within the excluded one.
ax::Node* findOutside(ax::Node* root, std::string_view name, const ax::Node* excluded);

/// The title bar, the back button and the panel that slides in from the right with its tab strip. Gives the panel.
ax::Node* addProfileFrame(ax::Node& dialog, int backFocusOrder, const std::function<void()>& onBack);
/// The tabs "tab1"... of the "locale" frames and the same names with "on" for the chosen one, in the keyboard's order
/// from the first number on.
void addProfileTabs(ax::Node& panel, std::span<const ProfileTab> tabs, int firstFocusOrder,
                    const std::function<void(int page)>& onTab);
/// Marks the tab of the page and shows only that page. Gives the page's node, which is new and empty when the page
/// has not been built yet; `built` tells which.
ax::Node* selectProfilePage(ax::Node& panel, std::span<const ProfileTab> tabs, int page, bool& built);
/// Lets the panel slide out, then calls back. It loses its name, so that a second close finds no panel.
void slideProfileOut(ax::Node& panel, const std::function<void()>& done);
void scrollProfileTable(ListView& table, float wheel);

/// The band of the information page: the name, the avatar in its frame, the level and the edit button.
void addMemberBand(ax::Node& page, const std::string& nameLabel, const std::function<void()>& onEdit);
/// The bars of the best hands, with their arrows "cardprev" and "cardnext", and of the points.
void addBestHandBars(ax::Node& page, const std::function<void(int step)>& onStep);
