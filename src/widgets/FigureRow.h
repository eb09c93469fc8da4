#pragma once

// A row of a list of records: a name at the left and its value at the right, on plates of two colours in turn.

#include "platform/engine/base/Color.h"
#include "platform/engine/base/Geometry.h"

#include <string_view>

namespace ax {
class Node;
}

struct FigureRowStyle
{
    ax::Size size;
    ax::Color4B even;
    ax::Color4B odd;
    ax::Color4B ink;
    float fontSize = 36;
    /// The two texts shrink together, down to this, until they fit side by side.
    float smallestFont = 20;
    float margin = 5;
};

/// Row 0 is even.
void fillFigureRow(ax::Node& row, std::string_view name, std::string_view value, size_t index,
                   const FigureRowStyle& style);
