/*
 * Shows the old scene, then the new one, under a veil of colour. `begin` turns events off and
 * enters the new scene, `update` gathers time, and `finish` leaves the old scene and turns events
 * on again. Each `begin` therefore needs its `finish`, or events stay off.
 */
#include "platform/engine/scene/TransitionFade.h"

#include "platform/engine/render/Renderer.h"
#include "platform/engine/scene/EventDispatcher.h"

#include <cmath>

namespace ax {

TransitionFade* TransitionFade::create(float duration, Scene* next, const Color3B& color)
{
    return next ? autoreleased(new TransitionFade(duration, next, color)) : nullptr;
}

TransitionFade::TransitionFade(float duration, Scene* next, const Color3B& color)
    : next_(next), veil_(color), duration_(duration)
{
}

void TransitionFade::begin(Scene* previous)
{
    previous_ = previous;
    getEventDispatcher()->setEnabled(false);
    onEnter();
    scheduleUpdate();
    if (previous_)
        previous_->onExitTransitionDidStart();
    next_->onEnter();
}

void TransitionFade::finish()
{
    onExit();
    cleanup();
    if (previous_)
        previous_->onExit();
    getEventDispatcher()->setEnabled(true);
    next_->onEnterTransitionDidFinish();
    // Last, so that a purge of the caches spares what the new scene has just taken up.
    if (previous_)
        previous_->cleanup();
}

void TransitionFade::draw(Renderer& renderer, const AffineTransform& transform)
{
    // Asking `isDone` first keeps a duration of 0 from being divided by.
    const float progress = isDone() ? 1 : elapsed_ / duration_;
    if (Scene* shown = progress < 0.5f ? previous_ : next_)
        shown->visit(renderer, transform);

    // The veil is opaque at the moment the scenes swap: progress 0.25 gives 127, 0.5 gives 255 and
    // 1 gives 0.
    const auto opacity = static_cast<uint8_t>(255 * (1 - std::abs(2 * progress - 1)));
    renderer.drawQuad(Quad::of({Vec2::ZERO, getContentSize()}, Color4B(veil_, opacity)), transform, {});
}

} // namespace ax
