/*
 * Moves a container behind a fixed window by touch, wheel or call, and lets it glide on after a
 * flick. A touch shifts the container directly and leaves samples of its path; on release these
 * give a speed, which `decelerate` lowers frame by frame until `settle` snaps to a child or slides
 * back within the limits. Glides, slides and snaps share one timer key, so a single `unschedule`
 * stops whichever is running, and a scheduled key means that the content is in motion. `didScroll`
 * passes moves on to the delegate, but a snap is reported just on arrival.
 */
#include "platform/engine/ui/ScrollView.h"

#include "platform/engine/base/Clock.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/scene/EventDispatcher.h"

#include <cmath>

namespace ax::extension {
namespace {

/// The one timer that glides, slides or snaps the content.
constexpr auto kMotionKey = "ScrollView.motion";

constexpr float kDragThreshold = 8;
// Serves twice: it weakens a drag past an end, and it brakes a glide there.
constexpr float kOverdragShare = 0.35f;
/// How far a flick carries the content past its ends, as a share of the view.
constexpr float kInsetShare = 0.2f;
constexpr int64_t kFlickMillis = 100;
constexpr float kFrameMillis = 1000.0f / 60;
constexpr float kDeceleration = 0.95f;
constexpr float kRestingDistance = 1;
constexpr float kSlideSeconds = 0.15f;
constexpr float kSnapSeconds = 0.2f;
constexpr float kWheelShare = 1.0f / 3;

} // namespace

ScrollView* ScrollView::create(Size viewSize)
{
    return autoreleased(new ScrollView(viewSize));
}

ScrollView::ScrollView(Size viewSize) : container_(Node::create())
{
    setContentSize(viewSize);
    // As large as the view at first, so both limits are 0 until the container is enlarged.
    container_->setContentSize(viewSize);
    addChild(container_);

    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // The handlers are virtual, so a subclass's override is called through these pointers too.
    listener->onTouchBegan = std::bind_front(&ScrollView::onTouchBegan, this);
    listener->onTouchMoved = std::bind_front(&ScrollView::onTouchMoved, this);
    listener->onTouchEnded = std::bind_front(&ScrollView::onTouchEnded, this);
    listener->onTouchCancelled = std::bind_front(&ScrollView::onTouchCancelled, this);
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

Vec2 ScrollView::getContentOffset() const
{
    return container_->getPosition();
}

Vec2 ScrollView::minContainerOffset() const
{
    // A view of 100 on a container of 300 gives -200. The result is positive when the content is
    // smaller than the view.
    return getViewSize().toVec2() - container_->getContentSize().toVec2();
}

Vec2 ScrollView::clampOffset(Vec2 offset) const
{
    const Vec2 least = minContainerOffset();
    // The axes nest min and max differently, which matters when the content is smaller than the
    // view: with a least offset of (40, 40), x always becomes 0, the left, and y always 40, the
    // top.
    return {std::min(0.0f, std::max(least.x, offset.x)), std::max(least.y, std::min(0.0f, offset.y))};
}

Vec2 ScrollView::alongDirection(Vec2 move) const
{
    const bool both = direction_ == Direction::BOTH;
    return {both || direction_ == Direction::HORIZONTAL ? move.x : 0,
            both || direction_ == Direction::VERTICAL ? move.y : 0};
}

void ScrollView::setContentOffset(Vec2 offset, bool animated)
{
    // `slide` does not clamp, so the animated case does it below; `moveContainer` clamps by
    // itself.
    unschedule(kMotionKey);
    if (animated)
        slide(bounceable_ ? offset : clampOffset(offset), Slide::Plain);
    else
        moveContainer(offset);
}

void ScrollView::scrollByWheel(float steps)
{
    // In a view 300 high, one step raises the content by 100. A view that scrolls both ways moves
    // vertically.
    const Vec2 notch = direction_ == Direction::HORIZONTAL ? Vec2(-getWidth(), 0) : Vec2(0, getHeight());
    setContentOffset(clampOffset(getContentOffset() + notch * kWheelShare * steps));
}

void ScrollView::moveContainer(Vec2 offset)
{
    container_->setPosition(bounceable_ ? offset : clampOffset(offset));
    didScroll();
}

void ScrollView::didScroll()
{
    if (delegate_)
        delegate_->scrollViewDidScroll(this);
}

void ScrollView::slide(Vec2 target, Slide kind)
{
    // The start and the elapsed time live in the lambda, so each slide has its own. The motion is
    // linear.
    const auto step = [=, this, start = getContentOffset(), elapsed = 0.0f](float dt) mutable {
        elapsed += dt;
        const float progress = elapsed / (kind == Slide::Snap ? kSnapSeconds : kSlideSeconds);
        const bool arrived = progress >= 1;
        container_->setPosition(arrived ? target : start + (target - start) * progress);
        // Stopped before the delegate hears of the arrival, or a motion that it starts in reply
        // would be cancelled here.
        if (arrived)
            unschedule(kMotionKey);
        if (arrived || kind == Slide::Plain)
            didScroll();
        if (arrived && kind == Slide::Snap && delegate_)
            delegate_->scrollViewDidStop(this);
    };
    schedule(step, 0, kMotionKey);
}

bool ScrollView::onTouchBegan(Touch* touch, Event*)
{
    if (!isVisible(true) || !hitTest(touch->getLocation()))
        return false;
    // A tap that stops a moving content must let it settle afterwards, even if no drag follows.
    interruptedMotion_ = isScheduled(kMotionKey);
    unschedule(kMotionKey);
    dragging_ = true;
    touchMoved_ = false;
    recentDrag_.clear();
    // The later handlers call `back()` without a test, so there has to be a first sample.
    recordDrag(convertToNodeSpace(touch->getLocation()));
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*)
{
    // In the view's space, as the container's own moves along with the drag.
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    // No sample is added below the threshold, so the distance counts from the start of the touch:
    // moves of 5 and then 4 units the same way make 9 and begin the drag.
    Vec2 move = alongDirection(point - recentDrag_.back().point);
    if (!touchMoved_ && move.length() < kDragThreshold)
        return;
    touchMoved_ = true;
    recordDrag(point);

    const Vec2 offset = getContentOffset();
    // Each axis is judged alone: one that is past its end follows a drag of 20 units by 7.
    const Vec2 overdrag = offset - clampOffset(offset);
    move = {overdrag.x != 0 ? move.x * kOverdragShare : move.x, overdrag.y != 0 ? move.y * kOverdragShare : move.y};
    moveContainer(offset + move);
}

void ScrollView::onTouchEnded(Touch*, Event*)
{
    dragging_ = false;
    if (std::exchange(touchMoved_, false)) {
        scrollDistance_ = flickDistance();
        schedule([this](float) { decelerate(); }, 0, kMotionKey);
    } else if (interruptedMotion_ && !isScheduled(kMotionKey)) {
        // The touch was a tap that stopped a motion, perhaps between two children or past an end.
        // A motion started since then is left alone.
        settle();
    }
}

void ScrollView::onTouchCancelled(Touch*, Event*)
{
    dragging_ = false;
    // A cancelled drag gives no flick; the content settles from where it is.
    if (std::exchange(touchMoved_, false) || interruptedMotion_)
        settle();
}

void ScrollView::recordDrag(Vec2 point)
{
    const int64_t now = Clock::monotonicMillis();
    recentDrag_.push_back({now, point});
    // Two samples stay, however old, so that a slow drag still has a distance to measure.
    while (recentDrag_.size() > 2 && now - recentDrag_.front().millis > kFlickMillis)
        recentDrag_.pop_front();
}

/// The speed of the drag's last moments, for one frame. A mouse reports many small moves a frame, and none at rest.
Vec2 ScrollView::flickDistance() const
{
    const int64_t now = Clock::monotonicMillis();
    // The pointer has rested before the release, so nothing glides.
    if (now - recentDrag_.back().millis > kFlickMillis)
        return Vec2::ZERO;
    // Counting at least one frame avoids a division by 0 for samples of the same millisecond. A
    // drag of 60 units in 50 ms lasts 3 frames and gives 20 units a frame.
    const float frames = std::max(1.0f, static_cast<float>(now - recentDrag_.front().millis) / kFrameMillis);
    return alongDirection(recentDrag_.back().point - recentDrag_.front().point) / frames;
}

void ScrollView::decelerate()
{
    const Vec2 offset = getContentOffset() + scrollDistance_;
    const Vec2 beyond = offset - clampOffset(offset);
    // A view of 300 lets a glide go 60 units too far. Without bouncing the inset is 0, so the
    // glide ends as soon as it passes a limit.
    const Size inset = bounceable_ ? getViewSize() * kInsetShare : Size();
    const bool atInset = std::abs(beyond.x) > inset.width || std::abs(beyond.y) > inset.height;
    // Past an end the content brakes hard, or it would creep on there for a second.
    scrollDistance_ *= beyond == Vec2::ZERO ? kDeceleration : kOverdragShare;
    // A glide that starts with 20 units a frame comes to rest after 59 frames, unless it meets an
    // end.
    const bool atRest = std::max(std::abs(scrollDistance_.x), std::abs(scrollDistance_.y)) <= kRestingDistance;

    moveContainer(offset);
    // Someone who has heard of this move may have set an offset, which ends the motion.
    if ((atRest || atInset) && isScheduled(kMotionKey))
        settle();
}

void ScrollView::settle()
{
    unschedule(kMotionKey);
    const Vec2 offset = getContentOffset();
    // Snapping needs a single direction. The target is clamped, so a child near an end may stop
    // short of the snap position. The slide runs even over no distance, so the delegate is still
    // told of the stop.
    if (snapPosition_ >= 1 && (direction_ == Direction::HORIZONTAL || direction_ == Direction::VERTICAL))
        slide(clampOffset(offset + moveToNearestChild()), Slide::Snap);
    else if (clampOffset(offset) != offset)
        slide(clampOffset(offset), Slide::Plain);
}

Vec2 ScrollView::moveToNearestChild() const
{
    const auto coordinate = static_cast<float>(snapPosition_);
    // The position is a world coordinate, while the children are placed in the container's space.
    const Vec2 snapPoint = container_->convertToNodeSpace({coordinate, coordinate});

    std::optional<Vec2> shortest;
    for (const Node* child : container_->getChildren()) {
        // With the snap point at 100 and children at 80 and 130, the moves are 20 and -30, and 20
        // wins. Of two equally near children the first is taken.
        const Vec2 move = alongDirection(snapPoint - child->getNodeToParentTransform().apply(Vec2::ZERO));
        if (!shortest || move.length() < shortest->length())
            shortest = move;
    }
    return shortest.value_or(Vec2::ZERO);
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentTransform)
{
    if (!clipping_ || !isVisible()) {
        Node::visit(renderer, parentTransform);
        return;
    }
    // The bounding box is in the parent's space, hence the parent's transform.
    renderer.pushScissor(parentTransform.apply(getBoundingBox()));
    Node::visit(renderer, parentTransform);
    renderer.popScissor();
}

} // namespace ax::extension
