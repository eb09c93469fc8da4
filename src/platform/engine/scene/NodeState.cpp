/*
 * Copies a node's properties into a snapshot that the node owns, and writes them back by groups.
 * Saving fills in the fields of all groups whatever the mask says; the mask matters only when
 * restoring. A caller can change it through the returned pointer, and later saves keep it. Most
 * groups go back through the node's setters, while the tag and the user data are assigned
 * directly.
 */
#include "platform/engine/scene/NodeState.h"

namespace ax {

NodeState* Node::saveState()
{
    // Made once and then overwritten in place, so a pointer from an earlier save shows the newer
    // values.
    if (!savedState_)
        savedState_ = std::make_unique<NodeState>();
    *savedState_ = {
        .mask = savedState_->mask,
        .localZOrder = localZOrder_,
        .scale = scale_,
        .position = getPosition(),
        .skew = skew_,
        .contentSize = getContentSize(),
        .visible = visible_,
        .rotation = rotation_,
        .tag = tag_,
        .name = name_.substr(0, NodeState::kMaxNameLength),
        .color = color_,
        .opacity = opacity_,
        .ignoreAnchorPointForPosition = ignoresAnchor_,
        .cascadeColor = cascadesColor_,
        .cascadeOpacity = cascadesOpacity_,
        .grey = grey_,
        .greyCascade = cascadesGrey_,
        .userData = userData_,
        .userObject = userObject_,
        .userValue = userValue_,
        .anchorPoint = anchor_,
        .properties = properties_,
    };
    return savedState_.get();
}

void Node::restoreState(const NodeState& state)
{
    if (state.mask & NodeState::ZOrder)
        setLocalZOrder(state.localZOrder);
    if (state.mask & NodeState::Scale)
        setScale(state.scale.x, state.scale.y);
    if (state.mask & NodeState::Position)
        setPosition(state.position);
    if (state.mask & NodeState::Skew) {
        setSkewX(state.skew.x);
        setSkewY(state.skew.y);
    }
    if (state.mask & NodeState::Anchor) {
        setAnchorPoint(state.anchorPoint);
        setIgnoreAnchorPointForPosition(state.ignoreAnchorPointForPosition);
    }
    if (state.mask & NodeState::ContentSize)
        setContentSize(state.contentSize);
    if (state.mask & NodeState::Visible)
        setVisible(state.visible);
    if (state.mask & NodeState::Rotation)
        setRotation(state.rotation);
    if (state.mask & NodeState::Name)
        setName(state.name);
    if (state.mask & NodeState::Color) {
        setColor(state.color);
        setCascadeColorEnabled(state.cascadeColor);
    }
    if (state.mask & NodeState::Opacity) {
        setOpacity(state.opacity);
        setCascadeOpacityEnabled(state.cascadeOpacity);
    }
    if (state.mask & NodeState::Tag)
        tag_ = state.tag;
    if (state.mask & NodeState::Grey)
        setGrey(state.grey, state.greyCascade);
    if (state.mask & NodeState::UserData) {
        userData_ = state.userData;
        userObject_ = state.userObject;
        userValue_ = state.userValue;
        // The node's present effect entry outlasts the restore: it is taken out, the saved map
        // moves in without its own effect entry, and the present one is put back. If there was
        // none, the extracted handle is empty and inserting it does nothing.
        auto effect = properties_.extract(kEffectProperty);
        properties_ = state.properties;
        properties_.erase(kEffectProperty);
        properties_.insert(std::move(effect));
    }
}

} // namespace ax
