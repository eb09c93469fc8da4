#pragma once

// The actions that take no time.

#include "platform/engine/actions/Action.h"
#include "platform/engine/base/Geometry.h"

#include <functional>

namespace ax {

/// Executes once after each start, however often it is updated.
class ActionInstant : public FiniteTimeAction
{
public:
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    void step(float) override { update(1); }
    void update(float progress) override;

protected:
    ActionInstant() : FiniteTimeAction(0) {}

    virtual void execute(Node& target) = 0;

private:
    bool done_ = false;
};

class Hide : public ActionInstant
{
public:
    static Hide* create() { return autoreleased(new Hide); }
    Hide* clone() const override { return create(); }

private:
    void execute(Node& target) override;
};

class Place : public ActionInstant
{
public:
    static Place* create(Vec2 position) { return autoreleased(new Place(position)); }
    Place* clone() const override { return create(position_); }

private:
    explicit Place(Vec2 position) : position_(position) {}
    void execute(Node& target) override;

    Vec2 position_;
};

/// Removes the node from its parent, with clean-up. The instant steps right behind it in a sequence still run.
class RemoveSelf : public ActionInstant
{
public:
    static RemoveSelf* create() { return autoreleased(new RemoveSelf); }
    RemoveSelf* clone() const override { return create(); }

private:
    void execute(Node& target) override;
};

/// Calls a function. In a sequence or a spawn the function alone will do.
class CallFunc : public ActionInstant
{
public:
    static CallFunc* create(std::function<void()> function);
    CallFunc* clone() const override { return autoreleased(new CallFunc(function_)); }

protected:
    explicit CallFunc(std::function<void(Node*)> function) : function_(std::move(function)) {}

private:
    void execute(Node& target) override;

    std::function<void(Node*)> function_;
};

/// Calls a function with the node that runs the action.
class CallFuncN : public CallFunc
{
public:
    static CallFuncN* create(std::function<void(Node*)> function);

private:
    using CallFunc::CallFunc;
};

} // namespace ax
