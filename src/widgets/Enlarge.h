#pragma once

#include "platform/engine/scene/Node.h"

namespace ax::ui {
class Slider;
}

/// A modal slider for how far a scene's content is stretched towards the window's own proportions. A touch beside the
/// slider stores the setting and closes it.
class Enlarge : public ax::Node
{
public:
    /// Adds the panel to the scene. `extendedRoot` is the node that is stretched, and may be null.
    static Enlarge* create(ax::Node* scene, ax::Node* extendedRoot);

private:
    explicit Enlarge(ax::Node* extendedRoot);

    void zoom();
    void close();

    ax::RefPtr<ax::Node> root_;
    ax::ui::Slider* slider_ = nullptr;
};
