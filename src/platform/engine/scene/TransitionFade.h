#pragma once

#include "platform/engine/scene/Scene.h"

namespace ax {

/// Stands in as the running scene while the old scene fades to a colour and the new one out of it.
/// Both scenes run meanwhile, and the event dispatcher is off.
class TransitionFade : public Scene
{
public:
    static TransitionFade* create(float duration, Scene* next, const Color3B& color = Color3B::BLACK);

    void update(float dt) override { elapsed_ += dt; }
    void draw(Renderer& renderer, const AffineTransform& transform) override;

private:
    friend class Director;

    TransitionFade(float duration, Scene* next, const Color3B& color);

    void begin(Scene* previous);
    bool isDone() const { return elapsed_ >= duration_; }
    void finish();

    RefPtr<Scene> previous_;
    RefPtr<Scene> next_;
    Color3B veil_;
    float duration_;
    float elapsed_ = 0;
};

} // namespace ax
