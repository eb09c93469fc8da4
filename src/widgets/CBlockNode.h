#pragma once

#include "platform/engine/scene/Node.h"

/// An invisible node that, while enabled, swallows every touch on the screen that nothing in front of it takes. Given
/// a content size, it also keeps the buttons behind it from growing under the mouse.
class CBlockNode : public ax::Node
{
public:
    std::string getDescription() const override { return describeAs("CBlockNode"); }

    static CBlockNode* create(bool enabled = true);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    /// A touch that it swallows has begun.
    std::function<void(CBlockNode*)> onTouched;

private:
    explicit CBlockNode(bool enabled);

    bool enabled_;
};
