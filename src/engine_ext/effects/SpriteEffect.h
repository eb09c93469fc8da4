#pragma once

#include "engine_ext/effects/Effect.h"

namespace ax {

/// Puts effects on sprites and takes them off. A sprite carries at most one, and loses it when it leaves the scene.
class SpriteEffect
{
public:
    /// An effect of the same type that the sprite has already stays; one of another type is taken off.
    static void setEffect(Sprite* sprite, Effect* effect);
    /// Sets a new effect of that type with its defaults.
    static void attachEffect(Sprite* sprite, EffectType type);
    static Effect* getEffect(const Sprite* sprite);
    static void removeEffect(Sprite* sprite);
};

} // namespace ax
