#pragma once

#include "platform/engine/scene/Node.h"

#include <cstdint>
#include <deque>

namespace ax {
class Event;
class Touch;
} // namespace ax

namespace ax::extension {

class ScrollView;

class ScrollViewDelegate
{
public:
    virtual ~ScrollViewDelegate() = default;

    virtual void scrollViewDidScroll(ScrollView*) {}
    /// The view has snapped to a child.
    virtual void scrollViewDidStop(ScrollView*) {}
};

/// A window, of the node's content size, onto a larger container that the player drags and flicks. What is to scroll
/// goes into `getContainer`. The content offset is the container's position: 0 shows its bottom left corner, and
/// `minContainerOffset` its top right.
class ScrollView : public Node
{
public:
    enum class Direction { NONE, HORIZONTAL, VERTICAL, BOTH };

    static ScrollView* create(Size viewSize);
    explicit ScrollView(Size viewSize);

    Node* getContainer() const { return container_; }
    Size getViewSize() const { return getContentSize(); }

    /// The delegate is not owned.
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    /// Whether the content can be pulled past its ends, to spring back; it can at first.
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    void setClippingToBounds(bool clipping) { clipping_ = clipping; }
    /// From 1 up, a drag in one direction ends with the origin of the nearest child on this world coordinate.
    void setSnapPosition(int position) { snapPosition_ = position; }

    Vec2 getContentOffset() const;
    /// Ends any motion. Unless the view bounces, the offset is kept within the limits.
    void setContentOffset(Vec2 offset, bool animated = false);
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const { return Vec2::ZERO; }
    /// Moves down by a third of the view for each step, within the limits. The view does not listen to the wheel
    /// itself: its scene or dialog knows which list is meant.
    void scrollByWheel(float steps);

    bool isDragging() const { return dragging_; }
    /// Whether the present touch has gone far enough to be a drag and no tap.
    bool isTouchMoved() const { return touchMoved_; }

    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;

protected:
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    /// After every change of the offset; tells the delegate.
    virtual void didScroll();

    /// Content that is smaller than the view rests at the top left.
    Vec2 clampOffset(Vec2 offset) const;

private:
    /// A snap is reported only when it has ended.
    enum class Slide { Plain, Snap };
    struct DragSample
    {
        int64_t millis;
        Vec2 point;
    };

    Vec2 alongDirection(Vec2 move) const;
    void moveContainer(Vec2 offset);
    void slide(Vec2 target, Slide kind);
    void recordDrag(Vec2 point);
    Vec2 flickDistance() const;
    void decelerate();
    void settle();
    Vec2 moveToNearestChild() const;

    RefPtr<Node> container_;
    ScrollViewDelegate* delegate_ = nullptr;
    Direction direction_ = Direction::BOTH;
    bool bounceable_ = true;
    bool clipping_ = true;
    int snapPosition_ = 0;

    bool dragging_ = false;
    bool touchMoved_ = false;
    bool interruptedMotion_ = false;
    std::deque<DragSample> recentDrag_;
    /// How far the content glides in the next frame.
    Vec2 scrollDistance_;
};

} // namespace ax::extension
