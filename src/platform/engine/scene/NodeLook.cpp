// A node's visibility, colour, opacity and grey look.

#include "platform/engine/render/DrawNode.h"
#include "platform/engine/scene/Node.h"

namespace ax {
namespace {

constexpr int kBackgroundTag = -2;
constexpr std::string_view kBackgroundName = "__bgcolor";

} // namespace

// With the flag set, the question climbs to the root, and one hidden ancestor is enough to answer
// false.
bool Node::isVisible(bool withAncestors) const
{
    return visible_ && (!withAncestors || !parent_ || parent_->isVisible(true));
}

void Node::setColor(const Color3B& color)
{
    color_ = color;
    updateDisplayedColor();
}

void Node::setOpacity(uint8_t opacity)
{
    opacity_ = opacity;
    updateDisplayedColor();
}

void Node::setCascadeColorEnabled(bool enabled)
{
    cascadesColor_ = enabled;
    // The flag changes only what children take from this node. Updating the node itself would stop
    // at the unchanged values and never reach the children, so they are recomputed directly.
    forEachChild(&Node::updateDisplayedColor);
}

void Node::setCascadeOpacityEnabled(bool enabled)
{
    cascadesOpacity_ = enabled;
    forEachChild(&Node::updateDisplayedColor);
}

// Mixes the node's own values with the parent's displayed ones, so the parent must be up to date
// first. That is why the new values are stored before the children are visited.
void Node::updateDisplayedColor()
{
    const Color3B color = parent_ && parent_->cascadesColor_ ? color_ * parent_->displayedColor_ : color_;
    const uint8_t opacity =
        parent_ && parent_->cascadesOpacity_ ? scaleChannel(opacity_, parent_->displayedOpacity_) : opacity_;
    if (color == displayedColor_ && opacity == displayedOpacity_)
        return;
    displayedColor_ = color;
    displayedOpacity_ = opacity;
    updateColor();
    forEachChild(&Node::updateDisplayedColor);
}

// The pointer to member lets one recursion serve the colour, opacity and grey flags. The first set
// flag on the way up ends the search.
bool Node::isSetHereOrAbove(bool Node::*flag, bool includeAncestors) const
{
    return this->*flag || (includeAncestors && parent_ && parent_->isSetHereOrAbove(flag, true));
}

bool Node::isCascadeColorEnabled(bool includeAncestors) const
{
    return isSetHereOrAbove(&Node::cascadesColor_, includeAncestors);
}

bool Node::isCascadeOpacityEnabled(bool includeAncestors) const
{
    return isSetHereOrAbove(&Node::cascadesOpacity_, includeAncestors);
}

bool Node::isGreyCascade(bool includeAncestors) const
{
    return isSetHereOrAbove(&Node::cascadesGrey_, includeAncestors);
}

void Node::setGrey(bool grey, bool cascade)
{
    if (grey == grey_ && cascade == cascadesGrey_)
        return;
    grey_ = grey;
    cascadesGrey_ = cascade;
    // Protected children follow in either case, the others only with a cascade. Both are told to
    // cascade, so that they hand the look on.
    for (Node* part : protectedChildren_)
        part->setGrey(grey, true);
    if (!cascade)
        return;
    for (Node* child : getChildren())
        child->setGrey(grey, true);
}

void Node::setBackgroundColor(Color4B color, int localZOrder)
{
    const Size size = getContentSize();
    // Set the content size first: with a width or height of 0 nothing changes, not even an earlier
    // background.
    if (size.width == 0 || size.height == 0)
        return;
    // The old rectangle goes before the alpha test, so a colour with alpha 0 serves to remove the
    // background.
    removeChildByTag(kBackgroundTag);
    if (color.a == 0)
        return;

    DrawNode* background = DrawNode::create();
    background->drawSolidRect(Vec2::ZERO, size.toVec2(), color);
    background->setContentSize(size);
    background->setName(kBackgroundName);
    addChild(background, localZOrder, kBackgroundTag);
}

} // namespace ax
