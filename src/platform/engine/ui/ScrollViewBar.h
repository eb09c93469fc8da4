#pragma once

#include "platform/engine/ui/ScrollView.h"

namespace ax::ui {

/// A bar at the right edge of a scroll view, or at the bottom of a horizontal one, that shows which part of the
/// content is in view. It has no size while everything is. Its colour and opacity are the node's.
class ScrollViewBar : public Node
{
public:
    /// The bar becomes a part of the view.
    static ScrollViewBar* addTo(extension::ScrollView* view);

    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& transform) override;

private:
    explicit ScrollViewBar(const extension::ScrollView& view) : view_(view) {}

    const extension::ScrollView& view_;
};

} // namespace ax::ui
