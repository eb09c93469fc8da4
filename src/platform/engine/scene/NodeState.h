/*
 * Pairs plain copies of a node's properties with a mask of one bit per group, so that groups can
 * be combined freely.
 */
#pragma once

#include "platform/engine/scene/Node.h"

namespace ax {

/// What `Node::saveState` remembers of a node, and which groups of it `Node::restoreState` applies.
struct NodeState
{
    enum Group : uint32_t {
        ZOrder = 0x1,
        Position = 0x2,
        Scale = 0x4,
        Anchor = 0x8,
        ContentSize = 0x10,
        Visible = 0x20,
        Rotation = 0x40,
        Color = 0x80,
        Opacity = 0x100,
        Skew = 0x200,
        Tag = 0x400,
        Name = 0x8000,
        UserData = 0x10000,
        Grey = 0x20000,
    };
    // A name of 40 bytes is saved as its first 31.
    static constexpr size_t kMaxNameLength = 31;

    // Tag, name and user data are left out unless a caller adds their bits: the complement of
    // 0x18400 is 0xFFFE7BFF.
    uint32_t mask = ~uint32_t{Tag | Name | UserData};

    int localZOrder = 0;
    Vec2 scale{1, 1};
    Vec2 position;
    Vec2 skew;
    Size contentSize;
    bool visible = true;
    float rotation = 0;
    int tag = Node::INVALID_TAG;
    std::string name;
    Color3B color = Color3B::WHITE;
    uint8_t opacity = 255;
    bool ignoreAnchorPointForPosition = false;
    bool cascadeColor = false;
    bool cascadeOpacity = false;
    bool grey = false;
    bool greyCascade = false;
    void* userData = nullptr;
    // Counted, so the object stays alive with the snapshot; `userData` is a bare pointer and keeps
    // nothing alive.
    RefPtr<Object> userObject;
    Value userValue;
    Vec2 anchorPoint;
    ValueMap properties;
};

} // namespace ax
