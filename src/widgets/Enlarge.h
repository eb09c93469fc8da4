#pragma once

#include "platform/engine/scene/Node.h"

class BaseScene;

namespace ax::ui {
class Slider;
}

/// A modal slider for how far a scene's extended root is stretched towards the window's own proportions. A touch
/// beside it stores the setting and closes it.
class Enlarge : public ax::Node
{
public:
    /// Adds the panel to the scene.
    static Enlarge* create(BaseScene* scene);

    /// The root's scale in a window of that many pixels.
    static ax::Vec2 rootScale(ax::Size frame, float fitScale, int percent);

private:
    explicit Enlarge(BaseScene* scene);

    void addSlider(ax::Node& background);
    void zoom();
    void close();

    /// The panel is its child, and so never outlives it on screen.
    BaseScene* scene_;
    ax::ui::Slider* slider_ = nullptr;
};
