#pragma once

#include "platform/engine/ui/Widget.h"

#include <climits>

/// A scene's keyboard focus: a pulsing pointer, "focusPointer", that the keys move over the buttons and text fields on
/// screen that nothing covers: first those that the screen numbers, in their keyboard order, then the others, and those
/// of one number as they stand. A click area that shows nothing takes the focus only by a number of its own. Drop-down
/// lists and sliders get two arrow buttons when it first comes by, which stand in the order where their control does.
class FocusNavigator
{
public:
    /// Adds the pointer, hidden, in front of everything in the scene.
    explicit FocusNavigator(ax::Node& scene);

    /// Moves on by 1 or -1 among the widgets below the root. Without a focus among them it shows the first.
    void step(ax::Node& root, int direction);
    /// Clicks the focused widget, unless it is on its way out or something has come over it.
    void activate();
    void clear();
    /// Only a focus below the root.
    void clearWithin(const ax::Node& root);
    bool hasFocus() const { return focused_ != nullptr; }
    /// Whether no widget has the focus, or one below the root.
    bool isWithin(const ax::Node& root) const;

private:
    using Widgets = std::vector<ax::ui::Widget*>;

    bool isPressable(const ax::ui::Widget& widget) const;
    void collect(ax::Node& parent, Widgets& widgets);
    void addArrows(ax::Node& control);
    void addArrow(ax::Node& control, std::string_view name, int direction, ax::Vec2 position, ax::Vec2 anchor,
                  std::function<void()> action);
    void pointAt(const ax::Node& widget);
    void pulse(bool mirrored);

    ax::RefPtr<ax::Node> pointer_;
    ax::RefPtr<ax::ui::Widget> focused_;
    int nextArrowOrder_ = INT_MAX;
};
