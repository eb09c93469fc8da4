/*
 * Holds the crop window as four edge coordinates and moves them as a handle is dragged. A caller
 * finds the handle with `findHandle`, keeps its `touchOffset`, and passes corrected points to
 * `drag` or `dragKeepingRatio`. Free drags move each gripped edge by itself, while ratio drags
 * move one edge and derive the other axis from it. Edges close to the bounds or past them snap to
 * them, which may call for a second fitting of the ratio.
 */
#include "widgets/crop/CropWindow.h"

#include <algorithm>
#include <cmath>

using namespace ax;

namespace {

constexpr float kTouchRadius = 24;
constexpr float kSnapRadius = 3;
constexpr float kMinimumSide = 100;

} // namespace

CropWindow::CropWindow(const Rect& window, const Size& bounds)
    : edges_{window.getMinX(), window.getMaxX(), window.getMinY(), window.getMaxY()}, bounds_(bounds)
{
}

Rect CropWindow::getRect() const
{
    return {edges_[Left], edges_[Bottom], extentAt(Right), extentAt(Top)};
}

// An empty side of the grip means that the handle leaves that axis alone; the centre has both
// empty.
CropWindow::Grip CropWindow::gripOf(Handle handle)
{
    // In the order of `Handle`.
    static constexpr Grip kGrips[] = {{Left, Top}, {Right, Top}, {Left, Bottom}, {Right, Bottom}, {Left, {}},
                                      {{}, Top},   {Right, {}},  {{}, Bottom},   {{}, {}}};
    return kGrips[static_cast<size_t>(handle)];
}

std::optional<CropWindow::Handle> CropWindow::findHandle(Vec2 point) const
{
    const auto distance = [&](Handle handle) { return touchOffset(handle, point).length(); };
    // Corners go first, since a point close to a corner is usually within reach of a side as well.
    const Handle corner = std::min({Handle::TopLeft, Handle::TopRight, Handle::BottomLeft, Handle::BottomRight},
                                   [&](Handle a, Handle b) { return distance(a) < distance(b); });
    if (distance(corner) <= kTouchRadius)
        return corner;

    const bool besideX = edges_[Left] < point.x && point.x < edges_[Right];
    const bool besideY = edges_[Bottom] < point.y && point.y < edges_[Top];
    for (const Handle side : {Handle::Top, Handle::Bottom, Handle::Left, Handle::Right}) {
        // A side's distance is measured on one axis only, so the point must also lie between the
        // two ends of that side.
        if ((gripOf(side).y ? besideX : besideY) && distance(side) <= kTouchRadius)
            return side;
    }
    return getRect().containsPoint(point) ? std::optional(Handle::Center) : std::nullopt;
}

// Points from the finger to the handle, with 0 on an axis that the handle does not move.
Vec2 CropWindow::touchOffset(Handle handle, Vec2 point) const
{
    if (handle == Handle::Center)
        return Vec2(getRect().getMidX(), getRect().getMidY()) - point;
    const Grip grip = gripOf(handle);
    return {grip.x ? edges_[*grip.x] - point.x : 0, grip.y ? edges_[*grip.y] - point.y : 0};
}

void CropWindow::drag(Handle handle, Vec2 point)
{
    if (handle == Handle::Center)
        return dragCenter(point);
    const Grip grip = gripOf(handle);
    for (const std::optional<Edge> edge : {grip.x, grip.y}) {
        // Ratio 1 makes the minimum 100 on either axis.
        if (edge)
            dragTo(*edge, point, 1);
    }
}

void CropWindow::dragKeepingRatio(Handle handle, Vec2 point, float ratio)
{
    const Grip grip = gripOf(handle);
    if (grip.x && grip.y)
        dragCorner(*grip.x, *grip.y, point, ratio);
    else if (grip.x || grip.y)
        dragSide(grip.x ? *grip.x : *grip.y, point, ratio);
    else
        dragCenter(point);
}

float CropWindow::boundOf(Edge edge) const
{
    if (outward(edge) < 0)
        return 0;
    return edge == Right ? bounds_.width : bounds_.height;
}

bool CropWindow::nearBound(Edge edge) const
{
    // The gap is negative for an edge beyond its bound, so such an edge counts as near and is
    // brought back.
    return gapAt(edge) < kSnapRadius;
}

// Returns the signed distance moved, by which callers shift the opposite edge.
float CropWindow::moveToBound(Edge edge)
{
    const float distance = boundOf(edge) - edges_[edge];
    edges_[edge] = boundOf(edge);
    return distance;
}

void CropWindow::dragTo(Edge edge, Vec2 point, float ratio)
{
    edges_[edge] = movesAlongX(edge) ? point.x : point.y;
    // Raised so that the other axis does not fall below 100 either: at ratio 2 the width stops at
    // 200, where the height is 100.
    const float minimum = kMinimumSide * std::max(1.f, proportion(edge, ratio));
    if (nearBound(edge))
        moveToBound(edge);
    else if (extentAt(edge) < minimum)
        setExtentAt(edge, minimum);
}

void CropWindow::fitRatio(Edge edge, float ratio)
{
    // The absolute value keeps a window that is turned over on the other axis from giving a
    // negative extent.
    setExtentAt(edge, std::abs(extentAt(movesAlongX(edge) ? Top : Right)) * proportion(edge, ratio));
}

void CropWindow::dragCenter(Vec2 point)
{
    const Vec2 shift = -touchOffset(Handle::Center, point);
    for (const Edge edge : {Left, Right, Bottom, Top})
        edges_[edge] += movesAlongX(edge) ? shift.x : shift.y;

    for (const Edge preferred : {Left, Top}) {
        const Edge edge = nearBound(preferred) ? preferred : opposite(preferred);
        // The opposite edge moves by the same distance, which keeps the size: -10 to 190 becomes 0
        // to 200.
        if (nearBound(edge))
            edges_[opposite(edge)] += moveToBound(edge);
    }
}

void CropWindow::dragCorner(Edge x, Edge y, Vec2 point, float ratio)
{
    CropWindow trial = *this;
    trial.edges_[x] = point.x;
    trial.edges_[y] = point.y;
    // A finger beyond the opposite edge turns the trial window over, and with it the comparison.
    const bool tooWide = trial.extentAt(x) / trial.extentAt(y) > ratio;
    // The axis that is too long for the ratio follows the finger and the other grows to match. At
    // ratio 1, a finger asking for 300 by 200 makes the width lead and the height 300.
    const Edge primary = tooWide ? x : y;
    const Edge secondary = tooWide ? y : x;

    dragTo(primary, point, ratio);
    fitRatio(secondary, ratio);
    if (nearBound(secondary)) {
        moveToBound(secondary);
        // The secondary edge had less room than the ratio asked for, so the primary one gives way:
        // with only 250 of height, the width goes back from 300 to 250.
        fitRatio(primary, ratio);
    }
}

void CropWindow::dragSide(Edge edge, Vec2 point, float ratio)
{
    dragTo(edge, point, ratio);

    const Edge low = movesAlongX(edge) ? Bottom : Left;
    const float room = boundOf(opposite(low));
    const float across = std::max(kMinimumSide, extentAt(edge) / proportion(edge, ratio));
    if (across > room)
        setExtentAt(opposite(edge), room * proportion(edge, ratio));
    resizeAboutMiddle(low, std::min(across, room));

    const Edge first = movesAlongX(edge) ? Top : Left;
    snapAndRefit(first, edge, ratio);
    snapAndRefit(opposite(first), edge, ratio);
}

void CropWindow::resizeAboutMiddle(Edge low, float extent)
{
    const Edge high = opposite(low);
    const float centered = (edges_[low] + edges_[high] - extent) / 2;
    // Keeps the middle where it can, with a gap of 3 at both bounds. If the extent leaves no room
    // for both gaps, the high edge keeps its own, as the upper limit is applied last.
    edges_[low] = std::min(std::max(centered, kSnapRadius), boundOf(high) - kSnapRadius - extent);
    setExtentAt(high, extent);
}

void CropWindow::snapAndRefit(Edge snapped, Edge refitted, float ratio)
{
    if (!nearBound(snapped))
        return;
    CropWindow trial = *this;
    // The opposite edge mirrors the move, so the middle stays: 2 to 400 becomes 0 to 402.
    trial.edges_[opposite(snapped)] -= trial.moveToBound(snapped);
    trial.fitRatio(refitted, ratio);
    const auto staysInside = [&](Edge edge) { return trial.gapAt(edge) >= 0; };
    // All or nothing: the snap is tried on a copy and dropped if the new size pushes any edge out
    // of bounds.
    if (std::ranges::all_of(std::array{Left, Right, Bottom, Top}, staysInside))
        *this = trial;
}
