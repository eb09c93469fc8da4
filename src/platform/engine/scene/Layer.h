#pragma once

#include "platform/engine/scene/Node.h"

namespace ax {

/// A node as large as the design, placed by its corner, that keeps its colour and opacity from its children.
class Layer : public Node
{
public:
    static Layer* create();
    Layer();
};

} // namespace ax
