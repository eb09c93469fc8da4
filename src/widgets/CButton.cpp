/*
 * Draws a push button from up to three state nodes and replaces a missing one by shrinking or
 * greying the normal node. The scale on screen is the resting scale times a factor; pressing and
 * hovering change only the factor, so the resting scale survives both. A hover counts only where
 * nothing drawn in front covers the button, which is found by climbing from the button to the root
 * of the tree. Clicks arrive through releaseUpEvent.
 */
#include "widgets/CButton.h"

#include "platform/engine/actions/Actions.h"
#include "platform/engine/render/ClippingNode.h"
#include "platform/engine/render/DrawNode.h"
#include "platform/engine/render/LayerColor.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/ui/ScrollView.h"
#include "widgets/CBlockNode.h"
#include "widgets/Toast.h"

#include <algorithm>

namespace {

constexpr int kZoomAction = 88;
constexpr float kZoomSeconds = 0.1f;
constexpr ax::Color3B kDisabledTint{127, 127, 127};

bool isSolid(const ax::Node* node)
{
    return dynamic_cast<const ax::ui::Widget*>(node) || dynamic_cast<const ax::LayerColor*>(node) ||
           dynamic_cast<const ax::DrawNode*>(node) || dynamic_cast<const ax::Sprite*>(node);
}

/// Whether the node shows nothing of what it holds at that point of the world.
bool clipsAway(const ax::Node* node, ax::Vec2 location)
{
    // A scroll view shows its content only within its own area, so a row scrolled out of it hides
    // nothing.
    if (dynamic_cast<const ax::extension::ScrollView*>(node))
        return !node->hitTest(location);
    const auto* clipping = dynamic_cast<const ax::ClippingNode*>(node);
    return clipping && clipping->clipsAway(location);
}

/// Whether a node that is drawn in front of a button hides it at that point of the world: itself, or with what it
/// shows of what it holds, which for a plain node, such as a panel, is all that counts.
bool hides(const ax::Node* node, ax::Vec2 location, bool withDescendants)
{
    // A passing message lets the touches through, and hides nothing for long.
    if (!node->isVisible() || dynamic_cast<const Toast*>(node))
        return false;
    // The point does not matter here: an enabled block with a size hides everything behind it, and
    // one without a size hides nothing, though it still swallows touches.
    if (const auto* blocker = dynamic_cast<const CBlockNode*>(node))
        return blocker->isEnabled() && !node->getContentSize().isEmpty();
    if (isSolid(node) && !node->getContentSize().isEmpty() && node->getBoundingRect(true).containsPoint(location))
        return true;
    // A child may reach beyond its parent's box, so the children are searched even when the node
    // itself misses the point.
    return withDescendants && !clipsAway(node, location) &&
           std::ranges::any_of(node->getChildren(),
                               [&](const ax::Node* child) { return hides(child, location, true); });
}

} // namespace

CButton* CButton::create(ax::Node* normal, ax::Node* pressed, ax::Node* disabled)
{
    return ax::autoreleased(new CButton(normal, pressed, disabled));
}

CButton::CButton(ax::Node* normal, ax::Node* pressed, ax::Node* disabled)
    : normal_(normal), pressed_(pressed), disabled_(disabled)
{
    for (ax::Node* state : {normal_, pressed_, disabled_}) {
        if (!state)
            continue;
        state->setAnchorPoint(ax::Vec2::ZERO);
        state->setPosition(ax::Vec2::ZERO);
        // Protected children are kept apart from getChildren(), so isCovered does not take the
        // button's own faces for something that covers it.
        addProtectedChild(state);
    }
    showOnly(normal_);
    // The base version sizes the button alone; the override would also force the normal node's
    // size on the pressed and disabled nodes.
    if (normal_)
        Widget::setContentSize(normal_->getContentSize());
    setTouchEnabled(true);
    setMouseOverCallback([this](ax::Object*, bool inside, ax::Vec2 location) { onOver(inside, location); });
}

void CButton::setContentSize(const ax::Size& size)
{
    for (ax::Node* state : {normal_, pressed_, disabled_}) {
        if (state)
            state->setContentSize(size);
    }
    Widget::setContentSize(size);
}

// With a resting scale of 1 zoomed to 1.05, setting only y to 2 arrives as (1.05, 2). As x equals
// the scale on screen, its resting value stays 1 instead of growing with each such call. Two equal
// values count as a new scale for both axes.
void CButton::setScale(float x, float y)
{
    // Setting one axis passes on the other as it is on screen, zoom included.
    const bool keepsX = x != y && x == getScaleX();
    const bool keepsY = x != y && y == getScaleY();
    restingScale_ = {keepsX ? restingScale_.x : x, keepsY ? restingScale_.y : y};
    showScale(1);
}

void CButton::showScale(float factor)
{
    shownFactor_ = factor;
    Widget::setScale(restingScale_.x * factor, restingScale_.y * factor);
}

void CButton::jumpToScale(float factor)
{
    // A hover zoom that is still running would overwrite the new factor at its next step.
    stopActionByTag(kZoomAction);
    showScale(factor);
}

void CButton::showOnly(const ax::Node* shown)
{
    for (ax::Node* state : {normal_, pressed_, disabled_}) {
        if (state)
            state->setVisible(state == shown);
    }
}

void CButton::setGreyed(bool greyed)
{
    // A button without a normal node takes the grey look itself.
    ax::Node* face = normal_ ? normal_ : this;
    // A face that something else has greyed is left alone and greyed_ stays false, so the return
    // to normal does not take that grey off.
    if (greyed ? face->isGrey() : !greyed_)
        return;
    greyed_ = greyed;
    face->setGrey(greyed, true);
    face->setColor(greyed ? kDisabledTint : ax::Color3B::WHITE);
}

void CButton::onPressStateChangedToNormal()
{
    showOnly(normal_);
    setGreyed(false);
    // Only a shrink is undone. Jumping to 1 on each return to normal would cut off the hover zoom
    // of a button whose press has its own node.
    if (std::exchange(shrunk_, false))
        jumpToScale(1);
}

void CButton::onPressStateChangedToPressed()
{
    showOnly(pressed_ ? pressed_ : normal_);
    if (pressed_)
        return;
    // A button can go from disabled straight to pressed, and would then keep its grey look.
    setGreyed(false);
    shrunk_ = true;
    jumpToScale(pressScale);
}

void CButton::onPressStateChangedToDisabled()
{
    showOnly(disabled_ ? disabled_ : normal_);
    if (disabled_)
        return;
    setGreyed(true);
    shrunk_ = false;
    jumpToScale(1);
}

void CButton::releaseUpEvent()
{
    Widget::releaseUpEvent();
    // A copy, since the callback may replace itself.
    if (const Callback callback = onClick)
        callback(this);
}

void CButton::onOver(bool inside, ax::Vec2 location)
{
    const bool over = inside && isVisible(true) && !isCovered(location);
    // Only entering needs an enabled button. Leaving is handled in either case, so a button that
    // was disabled under the mouse still loses its zoom.
    if (over == hovered_ || (over && !isEnabled()))
        return;
    hovered_ = over;
    if (hoverScale != 1)
        zoom(over);
    if (over && onHover)
        onHover(this);
}

void CButton::zoom(bool in)
{
    stopActionByTag(kZoomAction);
    // Starts from the factor on screen: a mouse that leaves at 1.03 sends the button from there
    // back to 1, without a jump to 1.05.
    auto* change = ax::ActionFloat::create(kZoomSeconds, shownFactor_, in ? hoverScale : 1,
                                           [this](float factor) { showScale(factor); });
    ax::Action* action = in ? ax::EaseBackIn::create(change) : ax::EaseBackOut::create(change);
    action->setTag(kZoomAction);
    runAction(action);
}

bool CButton::isTouchInside(ax::Vec2 location) const
{
    return Widget::isTouchInside(location) && !(givesWayAt && givesWayAt(location));
}

bool CButton::isCovered(ax::Vec2 location) const
{
    // Children of a negative order are drawn behind the faces and cannot cover them. For the
    // others only the child itself counts, not what it holds.
    const auto childHides = [&](const ax::Node* child) {
        return child->getLocalZOrder() >= 0 && hides(child, location, false);
    };
    return std::ranges::any_of(getChildren(), childHides) || isHiddenAt(*this, location);
}

bool isHiddenAt(const ax::Node& node, ax::Vec2 location, const ax::Node* passedOver)
{
    // At each level only the siblings that come after the node, or after its ancestor, are in
    // front, so this relies on getChildren() being in drawing order. With the children A, button,
    // B only B is tested, and then the siblings that follow the parent.
    for (const ax::Node* at = &node; at->getParent(); at = at->getParent()) {
        bool inFront = false;
        for (const ax::Node* sibling : at->getParent()->getChildren()) {
            if (inFront && sibling != passedOver && hides(sibling, location, true))
                return true;
            // Set after the test, so the node and its ancestors are never tested as their own
            // cover.
            inFront = inFront || sibling == at;
        }
    }
    return false;
}
