#pragma once

// Actions that run another one again and again, or at another pace.

#include "platform/engine/actions/ActionInterval.h"
#include "platform/engine/base/RefPtr.h"

namespace ax {

class Repeat : public ActionInterval
{
public:
    static Repeat* create(FiniteTimeAction* inner, unsigned times);
    Repeat* clone() const override { return create(inner_->clone(), times_); }

    bool isDone() const override { return roundsDone_ == times_; }
    void startWithTarget(Node* target) override;
    void stop() override;
    /// An inner action that takes no time runs once a frame, so that a huge count cannot hang the program.
    void step(float dt) override;
    void update(float progress) override;

private:
    Repeat(FiniteTimeAction* inner, unsigned times);
    void finishRound();

    RefPtr<FiniteTimeAction> inner_;
    unsigned times_;
    unsigned roundsDone_ = 0;
};

/// Starts the inner action anew whenever it reports itself done. Having no end, it cannot be a step of a sequence:
/// start it from a callback there.
class RepeatForever : public Action
{
public:
    static RepeatForever* create(ActionInterval* inner);
    RepeatForever* clone() const override { return create(inner_->clone()); }

    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

private:
    explicit RepeatForever(ActionInterval* inner) : inner_(inner) {}

    RefPtr<ActionInterval> inner_;
};

/// Runs the inner action faster or slower, by a factor that may be changed on the way.
class Speed : public Action
{
public:
    static Speed* create(Action* inner, float speed);
    Speed* clone() const override { return create(inner_->clone(), speed_); }

    void setSpeed(float speed) { speed_ = speed; }

    bool isDone() const override { return inner_->isDone(); }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override { inner_->step(dt * speed_); }

private:
    Speed(Action* inner, float speed) : inner_(inner), speed_(speed) {}

    RefPtr<Action> inner_;
    float speed_;
};

} // namespace ax
