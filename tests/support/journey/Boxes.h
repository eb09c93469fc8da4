#pragma once

// Where nodes and the lines of their texts stand on the screen, for tests of a layout:
//     EXPECT_EQ(sharedArea(textBox(*base), textBox(*tai)), 0);

#include "platform/engine/scene/Node.h"
#include "platform/engine/text/Label.h"
#include "widgets/CButton.h"

#include "platform/engine/render/ClippingRectangleNode.h"
#include "platform/engine/render/Sprite.h"

#include <optional>
#include <string>
#include <vector>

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

/// The sprites, labels and pictured buttons below the root that are shown and meet the area, by their names or texts;
/// what lies within a node that covers the whole design (a backdrop, a dim layer, a full-screen dialog) is left out,
/// and what a clipping node holds counts only within its region.
inline std::vector<std::string> partsShownIn(const ax::Node& root, const ax::Rect& area)
{
    std::vector<std::string> parts;
    for (const ax::Node* child : root.getChildren()) {
        const ax::Size size = child->getContentSize();
        if (!child->isVisible() || (size.width >= 1280 && size.height >= 720))
            continue;
        const auto* label = dynamic_cast<const ax::Label*>(child);
        // A button's pictures are its own, out of the tree of children; one without a picture is only a place to touch.
        const auto* button = dynamic_cast<const CButton*>(child);
        const bool drawn = label || dynamic_cast<const ax::Sprite*>(child) || (button && button->getNormalNode());
        if (drawn && sharedArea(label ? textBox(*label) : worldBox(*child), area) > 0)
            parts.push_back(label                      ? label->getString()
                            : child->getName().empty() ? "a picture in \"" + root.getName() + "\""
                                                       : child->getName());
        // What a clipping node holds shows only within its region.
        const auto* clipping = dynamic_cast<const ax::ClippingRectangleNode*>(child);
        const std::vector<std::string> within = partsShownIn(
            *child,
            clipping ? area.intersection(child->getNodeToWorldTransform().apply(clipping->getClippingRegion())) : area);
        parts.insert(parts.end(), within.begin(), within.end());
    }
    return parts;
}
