#pragma once

#include "platform/engine/scene/Node.h"

namespace ax {

class Touch;

/// An invisible node that follows the touches which begin in its area, without keeping them from other nodes.
/// It covers its parent until it is given a size.
class GestureRecognizer : public Node
{
public:
    enum class State { Waiting, Ended, Cancelled, Began, Moving };

    using Node::setContentSize;
    void setContentSize(const Size& size) override;
    void update(float dt) override;

    State state = State::Waiting;

protected:
    GestureRecognizer();

    virtual void handleTouchBegan(const Touch& touch) = 0;
    virtual void handleTouchMoved(const Touch& touch) = 0;
    virtual void handleTouchEnded(const Touch& touch) = 0;
    virtual void handleTouchCancelled(const Touch& touch) = 0;

private:
    void addTouchListener();

    bool followsParent_ = true;
};

} // namespace ax
