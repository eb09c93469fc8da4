/*
 * Checks a crop rectangle by plain arithmetic: which handle a touch finds, and what rectangle a
 * drag to a point leaves. Each drag starts from a fresh window, so no row of that table depends on
 * another.
 */
#include "widgets/crop/CropWindow.h"

#include "support/journey/Journey.h"

#include <gtest/gtest.h>

using ax::Rect;
using ax::Vec2;
using enum CropWindow::Handle;

namespace {

constexpr ax::Size kBounds{1280, 650};
constexpr Rect kFirst{0, 0, 650, 650};
constexpr Rect kSmall{400, 200, 200, 200};

} // namespace

TEST(CropWindow, FindsCornersThenEdgesThenTheInside)
{
    // kSmall spans x 400 to 600 and y 200 to 400, with y pointing up. A touch 20 outside one edge
    // still finds it, but (620, 420), 20 outside two edges, finds nothing.
    const std::pair<Vec2, std::optional<CropWindow::Handle>> cases[] = {
        {{610, 415}, TopRight}, {{410, 210}, BottomLeft}, {{500, 420}, Top},    {{500, 210}, Bottom},
        {{410, 300}, Left},     {{620, 300}, Right},      {{500, 300}, Center}, {{620, 420}, {}},
    };
    const CropWindow window(kSmall, kBounds);
    for (const auto& [point, handle] : cases)
        EXPECT_EQ(window.findHandle(point), handle) << point.x << ", " << point.y;
    // The offset runs from the touch to the handle: (650, 650) - (652, 640) = (-2, 10).
    EXPECT_EQ(CropWindow(kFirst, kBounds).touchOffset(TopRight, {652, 640}), Vec2(-2, 10));
}

TEST(CropWindow, DragsKeepTheBoundsTheMinimumAndTheRatio)
{
    const struct
    {
        Rect from;
        CropWindow::Handle handle;
        Vec2 point;
        // Width over height, where 0 selects the free drag. At 2, the minimum height of 100 makes
        // the width 200.
        float ratio;
        Rect expected;
    } cases[] = {
        {kFirst, Right, {60, 0}, 0, {0, 0, 100, 650}},
        {kFirst, Right, {1278, 0}, 0, {0, 0, 1280, 650}},
        {kSmall, BottomLeft, {-50, 250}, 0, {0, 250, 600, 150}},
        {kFirst, Center, {1025, 325}, 0, {630, 0, 650, 650}},
        {kSmall, Center, {-10, 900}, 1, {0, 450, 200, 200}},
        {kSmall, TopRight, {700, 420}, 1, {400, 200, 300, 300}},
        {kSmall, TopRight, {610, 450}, 1, {400, 200, 250, 250}},
        {kSmall, TopRight, {1200, 420}, 1, {400, 200, 450, 450}},
        {kSmall, TopRight, {700, 150}, 1, {400, 200, 100, 100}},
        {kSmall, BottomLeft, {590, 390}, 2, {400, 300, 200, 100}},
        {kSmall, Top, {0, 500}, 1, {350, 200, 300, 300}},
        {{600, 0, 650, 650}, Left, {0, 300}, 1, {6, 0, 644, 644}},
    };
    for (const auto& each : cases) {
        CropWindow window(each.from, kBounds);
        if (each.ratio > 0)
            window.dragKeepingRatio(each.handle, each.point, each.ratio);
        else
            window.drag(each.handle, each.point);
        // The loop must bind by reference, because the row number is the distance of this element
        // from the start of the table.
        EXPECT_EQ(window.getRect(), each.expected) << "row " << &each - cases;
    }
}
