/*
 * Maps the progress of a timed action to an index in a list of sprite frames.
 */
#include "platform/engine/actions/Animate.h"

#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteFrame.h"

#include <algorithm>

namespace ax {

// The base is initialised first, so the size is read before the list is moved.
Animate::Animate(Vector<SpriteFrame*> frames, float secondsPerFrame)
    : ActionInterval(secondsPerFrame * static_cast<float>(frames.size())), frames_(std::move(frames)),
      secondsPerFrame_(secondsPerFrame)
{
}

Animate::~Animate() = default;

Animate* Animate::create(Vector<SpriteFrame*> frames, float secondsPerFrame)
{
    return autoreleased(new Animate(std::move(frames), secondsPerFrame));
}

Animate* Animate::clone() const
{
    return create(frames_, secondsPerFrame_);
}

void Animate::update(float progress)
{
    auto* sprite = dynamic_cast<Sprite*>(getTarget());
    if (!sprite || frames_.empty())
        return;
    const auto count = static_cast<float>(frames_.size());
    // With 4 frames, progress 0.5 gives index 2. Progress 1 would give 4 and is clamped to 3, the
    // last frame.
    sprite->setSpriteFrame(frames_[static_cast<size_t>(std::clamp(progress * count, 0.0f, count - 1))]);
}

} // namespace ax
