#pragma once

#include "platform/engine/scene/Node.h"

/// A message bubble that rises near the bottom of the screen, stays a while, fades and removes itself. Its text is the
/// label "text". Scenes queue theirs with `BaseScene::showToast`.
class Toast : public ax::Node
{
public:
    using Callback = std::function<void(Toast*)>;

    /// `seconds` is the whole time on screen, at least 1. Type 1 shows the icon of success, 2 that of failure and 0
    /// none. `onFinished` is called just before the toast leaves its parent.
    static Toast* create(const std::string& text, float seconds, int type, Callback onFinished = {});

private:
    Toast(const std::string& text, int type);

    void play(float seconds, Callback onFinished);
};
