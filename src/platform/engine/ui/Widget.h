#pragma once

#include "platform/engine/scene/Node.h"

#include <functional>

namespace ax {
class EventListener;
} // namespace ax

namespace ax::ui {

/// A node that can be pressed. It turns the touches inside its content size into a normal, a pressed and a disabled
/// look, which subclasses give, and into clicks. It is anchored at its centre, and deaf until `setTouchEnabled`.
class Widget : public Node
{
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };

    using TouchCallback = std::function<void(Object* sender, TouchEventType)>;
    using ClickCallback = std::function<void(Object* sender)>;
    using MouseOverCallback = std::function<void(Object* sender, bool inside, Vec2 location)>;

    static Widget* create();
    Widget();

    /// A disabled widget shows its disabled look and lets touches through. Drops a pending `setEnabledDelayed`.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    /// Takes the opposite state at once and the requested one after the delay, when that is above 0. Disabled so for
    /// a while, it still takes the presses that land on it, and does nothing with them.
    void setEnabledDelayed(bool enabled, float seconds);
    /// The look alone: a widget that is not bright looks disabled.
    void setBright(bool bright);
    void setHighlighted(bool highlighted);

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchListener_ != nullptr; }
    /// An inert widget takes the presses that land on it and does nothing with them, so that they reach nothing
    /// behind it, as a button on its way out must; the keyboard focus passes it over.
    void setInert(bool inert);
    bool isInert() const { return inert_; }
    /// Whether a press on it, or a key that stands for one, would act now: it is on screen, listens, and is neither
    /// disabled nor inert.
    bool takesClicks() const { return isRunning() && isTouchEnabled() && !inert_ && enabled_ && isVisible(true); }

    // Each of these replaces the previous callback of its kind.
    void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
    void addClickEventListener(ClickCallback callback) { clickCallback_ = std::move(callback); }
    /// Called on every mouse move while touch is enabled.
    void setMouseOverCallback(MouseOverCallback callback) { mouseOverCallback_ = std::move(callback); }

    /// A click by keyboard: the pressed look for a moment, and the release event at once.
    void simulateClick();
    /// Keyboard navigation visits widgets in ascending order, and those below 0 not at all.
    void setKeyboardOrder(int order) { keyboardOrder_ = order; }
    int getKeyboardOrder() const { return keyboardOrder_; }

    void onExit() override;

protected:
    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}

    /// Whether a touch at the world point is on the widget.
    virtual bool isTouchInside(Vec2 location) const { return hitTest(location); }
    /// Where the touch that the widget holds is, in world space.
    Vec2 getTouchLocation() const { return touchLocation_; }

    // The widget stays alive through these, even when a callback removes it.
    virtual void pushDownEvent();
    virtual void moveEvent();
    /// The touch callback with ENDED, then the click callback.
    virtual void releaseUpEvent();
    /// The touch callback with CANCELED, for a touch let go off the widget.
    virtual void cancelUpEvent();
    /// A touch that the game took away, as the window lost the focus or something opened over the widget: unless
    /// overridden, as one let go off the widget.
    virtual void abandonEvent() { cancelUpEvent(); }

private:
    bool onTouchBegan(Vec2 location);
    void onTouchMoved(Vec2 location);
    void onTouchEnded(Vec2 location, bool cancelled);
    void onMouseMoved(Vec2 location);
    /// Whether the point lies where a scroll view or a clipping node above the widget hides it.
    bool isOutOfView(Vec2 location) const;
    void updateLook();

    bool enabled_ = true;
    bool inert_ = false;
    /// Disabled by `setEnabledDelayed` until its delay is over.
    bool pausing_ = false;
    /// The touch under way was taken only to keep it from what lies behind.
    bool takenOnly_ = false;
    bool bright_ = true;
    bool highlighted_ = false;
    int keyboardOrder_ = 0;
    Vec2 touchLocation_;
    /// The box in the world before the pressed look, which may shrink the widget away from under the pointer.
    Rect pressedBox_;
    EventListener* touchListener_ = nullptr;
    EventListener* mouseListener_ = nullptr;
    TouchCallback touchCallback_;
    ClickCallback clickCallback_;
    MouseOverCallback mouseOverCallback_;
};

} // namespace ax::ui
