#pragma once

// Pictures and plain plates, placed in one call:
//     addSprite(this, atlasMisc, "passbg", {.position = {640, 524}, .size = {820, 78}});

#include "assets/Texture.h"
#include "platform/engine/render/DrawNode.h"
#include "platform/engine/render/Sprite.h"

struct Placement
{
    ax::Vec2 position;
    ax::Vec2 anchor = ax::Vec2::ANCHOR_MIDDLE;
    /// Empty keeps the node's own size.
    ax::Size size;
    float scale = 1;
    std::string_view name;
    int z = 0;

    /// Stretched over that rectangle of the parent, anchored at the bottom left.
    static constexpr Placement filling(ax::Rect area, int z = 0)
    {
        return {.position = area.origin, .anchor = ax::Vec2::ANCHOR_BOTTOM_LEFT, .size = area.size, .z = z};
    }
};

/// Without a name in the placement, the node keeps its own.
void place(ax::Node& node, const Placement& placement);

/// Places any node, adds it to the parent and gives it back.
template <class T>
T* addPlaced(ax::Node* parent, T* node, const Placement& placement)
{
    place(*node, placement);
    parent->addChild(node);
    return node;
}

ax::Sprite* addSprite(ax::Node* parent, const Texture& atlas, std::string_view frame, const Placement& placement);

/// A filled rectangle with that content size, anchored at its bottom left.
ax::DrawNode* makePlate(ax::Size size, ax::Color4B color, float cornerRadius = 0);
ax::DrawNode* addPlate(ax::Node* parent, const ax::Rect& area, ax::Color4B color, float cornerRadius = 0);
