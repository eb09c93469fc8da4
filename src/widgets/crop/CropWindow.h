#pragma once

#include "platform/engine/base/Geometry.h"

#include <array>
#include <optional>

/// The rectangle that the player drags over a photo. It stays within bounds that begin at (0, 0), snaps to them when
/// it comes close, and is at least 100 wide and high.
class CropWindow
{
public:
    enum class Handle { TopLeft, TopRight, BottomLeft, BottomRight, Left, Top, Right, Bottom, Center };

    CropWindow() = default;
    CropWindow(const ax::Rect& window, const ax::Size& bounds);

    ax::Rect getRect() const;

    /// Corners come before edges, and edges before the inside.
    std::optional<Handle> findHandle(ax::Vec2 point) const;
    /// What to add to the later points of a touch, so that the handle does not jump to the pointer.
    ax::Vec2 touchOffset(Handle handle, ax::Vec2 point) const;
    void drag(Handle handle, ax::Vec2 point);
    /// The ratio is width to height.
    void dragKeepingRatio(Handle handle, ax::Vec2 point, float ratio);

private:
    enum Edge { Left, Right, Bottom, Top };

    /// The edges that a handle holds: one that moves along x, one that moves along y.
    struct Grip
    {
        std::optional<Edge> x;
        std::optional<Edge> y;
    };

    static Grip gripOf(Handle handle);
    static Edge opposite(Edge edge) { return Edge(edge ^ 1); }
    static bool movesAlongX(Edge edge) { return edge == Left || edge == Right; }
    /// 1 when the window grows with the edge's coordinate, else -1.
    static float outward(Edge edge) { return edge == Right || edge == Top ? 1 : -1; }
    /// The window's extent along which the edge moves, for an extent of 1 the other way.
    static float proportion(Edge edge, float ratio) { return movesAlongX(edge) ? ratio : 1 / ratio; }

    float boundOf(Edge edge) const;
    /// The distance to the opposite edge.
    float extentAt(Edge edge) const { return outward(edge) * (edges_[edge] - edges_[opposite(edge)]); }
    void setExtentAt(Edge edge, float extent) { edges_[edge] = edges_[opposite(edge)] + outward(edge) * extent; }
    /// Negative beyond the bounds.
    float gapAt(Edge edge) const { return outward(edge) * (boundOf(edge) - edges_[edge]); }
    bool nearBound(Edge edge) const;
    /// Gives the distance moved.
    float moveToBound(Edge edge);
    void dragTo(Edge edge, ax::Vec2 point, float ratio);
    void fitRatio(Edge edge, float ratio);

    void dragCenter(ax::Vec2 point);
    void dragCorner(Edge x, Edge y, ax::Vec2 point, float ratio);
    void dragSide(Edge edge, ax::Vec2 point, float ratio);
    void resizeAboutMiddle(Edge low, float extent);
    void snapAndRefit(Edge snapped, Edge refitted, float ratio);

    std::array<float, 4> edges_{};
    ax::Size bounds_;
};
