#pragma once

#include "platform/engine/actions/ActionInterval.h"
#include "platform/engine/base/Vector.h"

namespace ax {

class SpriteFrame;

/// Shows frames one after another on the sprite that runs it, and leaves the last one showing.
class Animate : public ActionInterval
{
public:
    static Animate* create(Vector<SpriteFrame*> frames, float secondsPerFrame);
    Animate* clone() const override;
    ~Animate() override;

    void update(float progress) override;

private:
    Animate(Vector<SpriteFrame*> frames, float secondsPerFrame);

    Vector<SpriteFrame*> frames_;
    float secondsPerFrame_;
};

} // namespace ax
