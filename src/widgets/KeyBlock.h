#pragma once

#include "app/Input.h"
#include "platform/engine/scene/Node.h"

#include <functional>

/// Makes what it is added to take every key while it is on screen, as a dialog does: an open list, menu, panel or
/// poster. The scene gives each press to the frontmost one, in front of its top dialog or with none open. `onKey`
/// answers whether it took the press; a press it leaves moves and clicks the keyboard focus among the buttons of its
/// parent. Neither the press nor its release reaches anything behind, however long the key is held.
class KeyBlock : public ax::Node
{
public:
    std::string getDescription() const override { return describeAs("KeyBlock"); }

    static KeyBlock* create(std::function<bool(KeyCode)> onKey = {});
    /// One that takes the keys that close what it is added to, and calls `close` for them.
    static KeyBlock* closedBy(std::function<void()> close, bool (*closes)(KeyCode) = isCancelKey);

    bool take(KeyCode key) const { return onKey && onKey(key); }

    std::function<bool(KeyCode)> onKey;

private:
    KeyBlock() = default;
};
