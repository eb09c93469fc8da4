#pragma once

#include "platform/engine/actions/ActionManager.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Node.h"

#include <gtest/gtest.h>

/// A fixture that runs actions on nodes without a window, in frames of any length.
class ActionStage : public testing::Test
{
protected:
    ~ActionStage() override
    {
        manager.removeAllActions();
        ax::drainAutoreleasePool();
    }

    /// A node that lives as long as the test, and whose actions run.
    ax::Node* newNode()
    {
        ax::Node* made = nodes_.emplace_back(ax::Node::create());
        made->onEnter();
        return made;
    }

    void step(float dt, int frames = 1)
    {
        for (; frames > 0; --frames) {
            manager.update(dt);
            ax::drainAutoreleasePool();
        }
    }

    /// A callback that adds the letter to the trace.
    auto note(char letter)
    {
        return [this, letter] { trace += letter; };
    }
    std::string takeTrace() { return std::exchange(trace, {}); }

    ax::ActionManager& manager = *ax::Director::getInstance()->getActionManager();
    std::string trace;

private:
    ax::Vector<ax::Node*> nodes_;
};
