#include "app/FocusNavigator.h"

#include "app/App.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/ui/EditBox.h"
#include "platform/engine/ui/Slider.h"
#include "widgets/Buttons.h"
#include "widgets/CSpinnerEx.h"

#include <algorithm>
#include <tuple>

using namespace ax;

namespace {

/// A widget of a higher order keeps the focus through its click, so that it can be pressed again and again.
constexpr int kLastOrdinaryOrder = 65535;
constexpr int kSliderStep = 10;
constexpr float kPulseSeconds = 0.5f;
constexpr float kPointerScale = 0.7f;
constexpr float kPointerPulseScale = 0.8f;
constexpr int kPulseTag = 1;

bool isOnScreen(const Node& node)
{
    const Rect box = node.getBoundingRect(true);
    return box.origin.x <= App::designSize.width && box.origin.y <= App::designSize.height && box.getMaxX() >= 0 &&
           box.getMaxY() >= 0;
}

ui::Widget* asFocusable(Node* node)
{
    if (!dynamic_cast<CButton*>(node) && !dynamic_cast<ui::EditBox*>(node))
        return nullptr;
    return static_cast<ui::Widget*>(node);
}

/// A button that shows nothing of its own is a click area over a picture, which takes the keys only where the screen
/// gives it a place of its own in their order.
bool isUnseenArea(const ui::Widget& widget)
{
    const auto* button = dynamic_cast<const CButton*>(&widget);
    return button && widget.getKeyboardOrder() == 0 && !button->getNormalNode() && !button->getPressedNode() &&
           !button->getDisabledNode() && button->getChildrenCount() == 0;
}

bool isBeingTypedIn(const ui::Widget& widget)
{
    const auto* box = dynamic_cast<const ui::EditBox*>(&widget);
    return box && box->isEditing();
}

/// A list's or a slider's arrows stand in the keyboard order where the control does: their own high orders only keep
/// the focus on them through a click.
int placeInOrder(const ui::Widget& widget)
{
    const Node* control = widget.getParent();
    if (!dynamic_cast<const CSpinnerEx*>(control) && !dynamic_cast<const ui::Slider*>(control))
        return widget.getKeyboardOrder();
    const auto* own = dynamic_cast<const ui::Widget*>(control);
    return own ? own->getKeyboardOrder() : 0;
}

/// In the keyboard order that the screen gives them, then those without one; those of one order as they stand on
/// screen: in rows from the top, each from the left. A widget joins the row of the one above it whose height takes in
/// its middle.
void sortAsShown(std::vector<ui::Widget*>& widgets)
{
    struct Place
    {
        ui::Widget* widget;
        Rect box;
        int row = 0;
    };
    std::vector<Place> places;
    // Turned as they are shown: the arrows lie on their side.
    for (ui::Widget* widget : widgets)
        places.push_back({widget, widget->getNodeToWorldTransform().apply(Rect(Vec2::ZERO, widget->getContentSize()))});
    std::ranges::stable_sort(places, std::ranges::greater{}, [](const Place& place) { return place.box.getMidY(); });
    // A row is known by the place of its first widget.
    for (size_t at = 1; at < places.size(); ++at) {
        const int row = places[at - 1].row;
        places[at].row = places[at].box.getMidY() < places[row].box.getMinY() ? static_cast<int>(at) : row;
    }
    std::ranges::stable_sort(places, {}, [](const Place& place) {
        const int order = placeInOrder(*place.widget);
        return std::tuple(order == 0, order, place.row, place.box.getMinX());
    });
    std::ranges::transform(places, widgets.begin(), &Place::widget);
}

/// To the next multiple of ten in that direction.
void stepSlider(ui::Slider& slider, int direction)
{
    const int from = direction > 0 ? slider.getPercent() + kSliderStep : slider.getPercent() - 1;
    slider.setPercent(std::clamp(from / kSliderStep * kSliderStep, 0, 100));
}

} // namespace

FocusNavigator::FocusNavigator(Node& scene)
    : pointer_(
          addSprite(&scene, atlasMisc, "pointer",
                    {.anchor = Vec2::ANCHOR_TOP_LEFT, .scale = kPointerScale, .name = "focusPointer", .z = INT_MAX}))
{
    pointer_->setVisible(false);
    pulse(false);
    // What comes over the focused widget takes the focus from it, so the next arrow starts within what has come.
    pointer_->schedule(
        [this](float) {
            if (focused_ && (!focused_->isRunning() || !isPressable(*focused_)))
                clear();
            // The pointer would hide what is typed; it is back on the box once the typing has ended.
            else if (focused_)
                pointer_->setVisible(!isBeingTypedIn(*focused_));
        },
        0, "watch");
}

void FocusNavigator::step(Node& root, int direction)
{
    Widgets widgets;
    collect(root, widgets);
    if (widgets.empty()) {
        clear();
        return;
    }
    sortAsShown(widgets);

    // Without a focus among them, wherever it was left, the first arrow shows the first of them.
    int index = 0;
    if (const auto place = std::ranges::find(widgets, focused_.get()); place != widgets.end()) {
        const int count = static_cast<int>(widgets.size());
        index = (static_cast<int>(place - widgets.begin()) + direction + count) % count;
    }
    focused_ = widgets[index];
    pointAt(*focused_);
}

void FocusNavigator::activate()
{
    const RefPtr<ui::Widget> widget = focused_;
    if (widget && isPressable(*widget)) {
        widget->simulateClick();
        // A box keeps it while it is typed in, so that the arrows go on from there once the typing has ended.
        if (widget->getKeyboardOrder() > kLastOrdinaryOrder || dynamic_cast<ui::EditBox*>(widget.get()))
            return;
    }
    clear();
}

bool FocusNavigator::isWithin(const Node& root) const
{
    for (const Node* node = focused_.get(); node; node = node->getParent()) {
        if (node == &root)
            return true;
    }
    return !focused_;
}

/// What the player sees and could press: not on its way out, and not under a panel, bar, menu or dialog that has come
/// over it. The pointer, which lies on the widget, does not count.
bool FocusNavigator::isPressable(const ui::Widget& widget) const
{
    return widget.takesClicks() && !isHiddenAt(widget, widget.convertToWorldSpace(widget.getCenter()), pointer_.get());
}

void FocusNavigator::clearWithin(const Node& root)
{
    if (focused_ && isWithin(root))
        clear();
}

void FocusNavigator::clear()
{
    focused_.reset();
    pointer_->setVisible(false);
}

void FocusNavigator::collect(Node& parent, Widgets& widgets)
{
    for (Node* child : parent.getChildren()) {
        if (!isOnScreen(*child))
            continue;
        if (ui::Widget* widget = asFocusable(child)) {
            if (widget->getKeyboardOrder() >= 0 && !isUnseenArea(*widget) && isPressable(*widget))
                widgets.push_back(widget);
        } else {
            addArrows(*child);
            collect(*child, widgets);
        }
    }
}

void FocusNavigator::addArrows(Node& control)
{
    const Size size = control.getContentSize();
    const Vec2 previous{size.width - 120, size.height};
    const Vec2 next{size.width - 70, size.height};
    if (auto* spinner = dynamic_cast<CSpinnerEx*>(&control)) {
        addArrow(control, "spinner_prev", -1, previous, {0, 0.5f}, [spinner] { spinner->selectPrevious(); });
        addArrow(control, "spinner_next", 1, next, {0, 0.5f}, [spinner] { spinner->selectNext(); });
    } else if (auto* slider = dynamic_cast<ui::Slider*>(&control)) {
        const Vec2 lift{0, 20};
        addArrow(control, "slider_prev", -1, previous + lift, Vec2::ANCHOR_MIDDLE,
                 [slider] { stepSlider(*slider, -1); });
        addArrow(control, "slider_next", 1, next + lift, Vec2::ANCHOR_MIDDLE, [slider] { stepSlider(*slider, 1); });
    }
}

void FocusNavigator::addArrow(Node& control, std::string_view name, int direction, Vec2 position, Vec2 anchor,
                              std::function<void()> action)
{
    if (control.getChildByName(name))
        return;
    // The picture points up and is turned to either side, so the two sit level only with mirrored anchors.
    const ButtonSpec spec{.frames = "btnnext",
                          .position = position,
                          .anchor = {direction < 0 ? anchor.x : 1 - anchor.x, anchor.y},
                          .scale = 0.5f,
                          .name = name,
                          .focusOrder = nextArrowOrder_--,
                          .feedback = false};
    CButton* arrow = addButton(&control, spec, [action = std::move(action)] {
        App::playSound(SOUNDID::Click);
        action();
    });
    arrow->setRotation(90.f * static_cast<float>(direction));
}

void FocusNavigator::pointAt(const Node& widget)
{
    const Vec2 tip = widget.convertToWorldSpace(widget.getCenter());
    pointer_->setPosition(tip);
    pointer_->setVisible(true);

    // The hand lies below and to the right of its tip, and turns to stay on screen; at the right edge it is also
    // mirrored, so that it points down at the widget.
    const bool right = tip.x + pointer_->getWidth() > App::designSize.width;
    const bool low = tip.y - pointer_->getHeight() < 0;
    if (right)
        pointer_->setRotation(low ? -180 : 90);
    else
        pointer_->setRotation(low ? -90 : 0);
    const bool mirrored = right && !low;
    if (mirrored != (pointer_->getScaleX() < 0))
        pulse(mirrored);
}

/// A mirrored pointer stays mirrored while it pulses.
void FocusNavigator::pulse(bool mirrored)
{
    const float side = mirrored ? -1 : 1;
    pointer_->stopActionByTag(kPulseTag);
    pointer_->setScale(side * kPointerScale, kPointerScale);
    Action* pulse = RepeatForever::create(
        Sequence::create(ScaleTo::create(kPulseSeconds, side * kPointerPulseScale, kPointerPulseScale),
                         ScaleTo::create(kPulseSeconds, side * kPointerScale, kPointerScale)));
    pulse->setTag(kPulseTag);
    pointer_->runAction(pulse);
}
