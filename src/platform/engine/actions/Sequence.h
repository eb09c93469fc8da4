#pragma once

// Actions made of several others. A part is an action, a function of nothing or of the node, or null, which is left
// out:
//
//     Sequence::create(DelayTime::create(1), fades ? FadeOut::create(0.5f) : nullptr, [this] { close(); })

#include "platform/engine/actions/ActionInstant.h"
#include "platform/engine/actions/ActionInterval.h"
#include "platform/engine/base/Vector.h"

#include <concepts>

namespace ax {

template <class T>
concept ActionPart = std::convertible_to<T, FiniteTimeAction*> || std::invocable<T> || std::invocable<T, Node*>;

/// The parts as a list of actions, each function wrapped in a `CallFunc`.
template <ActionPart... Parts>
Vector<FiniteTimeAction*> actionList(Parts&&... parts)
{
    [[maybe_unused]] const auto toAction = []<class Part>(Part&& part) -> FiniteTimeAction* {
        if constexpr (std::convertible_to<Part, FiniteTimeAction*>)
            return part;
        else if constexpr (std::invocable<Part>)
            return CallFunc::create(std::forward<Part>(part));
        else
            return CallFuncN::create(std::forward<Part>(part));
    };
    return {toAction(std::forward<Parts>(parts))...};
}

float totalDuration(const Vector<FiniteTimeAction*>& actions);

/// Runs its steps one after another. No step is skipped, however long a frame is.
class Sequence : public ActionInterval
{
public:
    static Sequence* create(Vector<FiniteTimeAction*> steps);
    template <ActionPart... Parts>
    static Sequence* create(Parts&&... steps)
    {
        return create(actionList(std::forward<Parts>(steps)...));
    }
    Sequence* clone() const override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

private:
    explicit Sequence(Vector<FiniteTimeAction*> steps);

    Vector<FiniteTimeAction*> steps_;
    size_t current_ = 0;
    bool currentStarted_ = false;
    double currentStartTime_ = 0;
};

/// Runs its parts at the same time, and lasts as long as the longest.
class Spawn : public ActionInterval
{
public:
    static Spawn* create(Vector<FiniteTimeAction*> parts);
    template <ActionPart... Parts>
    static Spawn* create(Parts&&... parts)
    {
        return create(actionList(std::forward<Parts>(parts)...));
    }
    Spawn* clone() const override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

private:
    Spawn(float duration, Vector<FiniteTimeAction*> parts);

    Vector<FiniteTimeAction*> parts_;
    std::vector<bool> finished_;
};

} // namespace ax
