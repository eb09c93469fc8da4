#pragma once

// Where nodes and the lines of their texts stand on the screen, for tests of a layout:
//     EXPECT_EQ(sharedArea(textBox(*base), textBox(*tai)), 0);

#include "platform/engine/scene/Node.h"
#include "platform/engine/text/Label.h"

#include <optional>

/// The node's content as it stands in the world, scaled and turned as it is.
inline ax::Rect worldBox(const ax::Node& node)
{
    return node.getNodeToWorldTransform().apply({ax::Vec2::ZERO, node.getContentSize()});
}

/// The shown lines of a label in the world, without the room that its box leaves around them.
inline ax::Rect textBox(const ax::Label& label)
{
    const ax::TextLayout& layout = label.getLayout();
    std::optional<ax::Rect> lines;
    for (const ax::TextLayout::Line& line : layout.getLines()) {
        if (!line.shown)
            continue;
        const ax::Rect box{line.left, line.bottom, line.width, layout.getLineSpacing()};
        lines = lines ? lines->unionWithRect(box) : box;
    }
    return label.getNodeToWorldTransform().apply(lines.value_or(ax::Rect()));
}

/// 0 when the two do not meet.
inline float sharedArea(const ax::Rect& one, const ax::Rect& other)
{
    const ax::Size common = one.intersection(other).size;
    return common.width * common.height;
}
