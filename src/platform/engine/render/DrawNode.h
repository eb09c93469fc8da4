#pragma once

#include "platform/engine/render/Material.h"
#include "platform/engine/scene/Node.h"

#include <span>

namespace ax {

/// A node that keeps lines and filled shapes, in its own space, and shows them in the order they were drawn, tinted
/// by its colour and opacity. A thickness is the whole width of a line, centred on it. Drawing leaves the content
/// size as it is.
class DrawNode : public Node
{
public:
    enum class LineEnd { Butt, Round, Square };

    static DrawNode* create() { return createObject<DrawNode>(); }

    void drawLine(Vec2 from, Vec2 to, Color4B color, float thickness = 1, LineEnd ends = LineEnd::Butt);
    void drawPoly(std::span<const Vec2> points, bool closed, Color4B color, float thickness = 1);
    void drawRect(Vec2 origin, Vec2 destination, Color4B color, float thickness = 1);
    /// The polygon has to be convex.
    void drawSolidPoly(std::span<const Vec2> points, Color4B fill, float borderThickness = 0, Color4B border = {});
    void drawSolidRect(Vec2 origin, Vec2 destination, Color4B fill);
    void drawSolidCircle(Vec2 center, float radius, unsigned segments, Color4B fill);

    /// `segments` counts the points of the outline, of which the straight edges take eight. Fewer than ten, or a
    /// radius above the width or the height, are refused with a warning.
    void drawRoundedRect(Vec2 origin, Vec2 destination, float radius, unsigned segments, Color4B color,
                         float thickness = 1);
    void drawSolidRoundedRect(Vec2 origin, Vec2 destination, float radius, unsigned segments, Color4B fill);

    void clear();

    /// Greys what has been drawn so far. Those shapes stay grey for good when more are drawn meanwhile.
    void setGrey(bool grey, bool cascade) override;
    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    void updateColor() override { shown_.clear(); }

private:
    void addTriangle(Vec2 a, Vec2 b, Vec2 c, Color4B color);

    /// Triangles in the colours that they were drawn in.
    std::vector<Vertex> drawn_;
    /// As many of those as have been given their colours on screen.
    std::vector<Vertex> shown_;
    /// How many vertices, from the first, have the grey look.
    size_t greyCount_ = 0;
};

} // namespace ax
