#pragma once

#include "platform/engine/ui/Widget.h"

/// The game's push button. It shows one of up to three state nodes and fakes the missing ones: pressed by shrinking,
/// disabled by greying. It grows a little under the mouse. Most screens make theirs with `addButton` (Buttons.h).
class CButton : public ax::ui::Widget
{
public:
    std::string getDescription() const override { return describeAs("CButton"); }

    using Callback = std::function<void(CButton*)>;

    /// Any of the nodes may be null. The button takes the normal node's size.
    static CButton* create(ax::Node* normal, ax::Node* pressed = nullptr, ax::Node* disabled = nullptr);
    /// An invisible click area, once it is given a size.
    static CButton* createEmpty() { return create(nullptr); }

    ax::Node* getNormalNode() const { return normal_; }
    ax::Node* getPressedNode() const { return pressed_; }
    ax::Node* getDisabledNode() const { return disabled_; }

    using Widget::setContentSize;
    using Widget::setScale;
    /// Also sizes the state nodes.
    void setContentSize(const ax::Size& size) override;
    /// Sets the resting scale, to which the pressed look and the hover zoom relate.
    void setScale(float x, float y) override;

    /// After each click, following the widget's click listener.
    Callback onClick;
    /// The mouse has moved onto the enabled button.
    Callback onHover;
    /// 1 switches the zoom off.
    float hoverScale = 1.05f;
    /// For a button without a pressed node.
    float pressScale = 0.9f;
    /// Where this answers true, a press passes the button by, as if it lay elsewhere.
    std::function<bool(ax::Vec2 location)> givesWayAt;

protected:
    CButton(ax::Node* normal, ax::Node* pressed, ax::Node* disabled);

    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    void releaseUpEvent() override;
    bool isTouchInside(ax::Vec2 location) const override;
    void onOver(bool inside, ax::Vec2 location);

private:
    void showOnly(const ax::Node* shown);
    void setGreyed(bool greyed);
    void showScale(float factor);
    void jumpToScale(float factor);
    void zoom(bool in);
    bool isCovered(ax::Vec2 location) const;

    ax::Node* normal_;
    ax::Node* pressed_;
    ax::Node* disabled_;
    ax::Vec2 restingScale_{1, 1};
    /// The factor by which the scale on screen differs from the resting scale.
    float shownFactor_ = 1;
    bool shrunk_ = false;
    /// Only a grey look that the button put on itself is taken off again.
    bool greyed_ = false;
    bool hovered_ = false;
};

/// Whether something drawn in front of the node hides it at that point of the world: a picture, a plate, a widget, or
/// a touch block that is on. What the node holds itself is not counted, nor the node passed over, which lies in front
/// of the node or of one that holds it.
bool isHiddenAt(const ax::Node& node, ax::Vec2 location, const ax::Node* passedOver = nullptr);
