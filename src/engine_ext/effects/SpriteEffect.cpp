/*
 * Keeps a sprite's effect in a property on the sprite itself, as a map with the effect's type
 * number and the effect object. Setting replaces that record, getting looks the object up in it,
 * and removing detaches the effect before the property goes. The sprite is also handed the removal
 * function to call by itself.
 */
#include "engine_ext/effects/SpriteEffect.h"

#include "engine_ext/effects/Effects.h"
#include "platform/engine/render/Sprite.h"

namespace ax {

namespace {

Effect* createEffect(EffectType type)
{
    switch (type) {
    case EffectType::Blur:
        return EffectBlur::create();
    case EffectType::Outline:
        return EffectOutline::create();
    case EffectType::Noise:
        return EffectNoise::create();
    case EffectType::EdgeDetect:
        return EffectEdgeDetect::create();
    case EffectType::GrayScale:
        return EffectGrayScale::create();
    case EffectType::Sepia:
        return EffectSepia::create();
    case EffectType::Bloom:
        return EffectBloom::create();
    case EffectType::CelShading:
        return EffectCelShading::create();
    case EffectType::LensFlare:
        return EffectLensFlare::create();
    case EffectType::ContrastSaturationBrightness:
        return EffectContrastSaturationBrightness::create();
    case EffectType::HueSaturationLightness:
        return EffectHueSaturationLightness::create();
    }
    return nullptr;
}

} // namespace

void SpriteEffect::setEffect(Sprite* sprite, Effect* effect)
{
    // Creation can fail and yield null, and attachEffect passes its result on unchecked, so this
    // test covers that case too.
    if (!sprite || !effect)
        return;
    // Compares types, not objects: a second blur with another radius is ignored and the first
    // keeps its values.
    if (const Effect* attached = getEffect(sprite); attached && attached->getType() == effect->getType())
        return;

    // Must come before the new record is written, because removal finds the old effect through
    // that same property.
    removeEffect(sprite);
    effect->setTarget(*sprite);
    const ValueMap record{{"type", Value(static_cast<int>(effect->getType()))}, {"effect", Value(effect)}};
    sprite->setProperty(Node::kEffectProperty, Value(record));
    sprite->setEffectRemover(removeEffect);
}

void SpriteEffect::attachEffect(Sprite* sprite, EffectType type)
{
    setEffect(sprite, createEffect(type));
}

Effect* SpriteEffect::getEffect(const Sprite* sprite)
{
    const Value record = sprite ? sprite->getProperty(Node::kEffectProperty) : Value();
    // This refers into the local record, which therefore has to live until the lookup is done.
    const ValueMap& fields = record.asValueMap();
    const auto found = fields.find("effect");
    return found == fields.end() ? nullptr : dynamic_cast<Effect*>(found->second.asObject());
}

void SpriteEffect::removeEffect(Sprite* sprite)
{
    if (Effect* effect = getEffect(sprite)) {
        effect->unsetTarget(*sprite);
        sprite->removeProperty(Node::kEffectProperty);
    }
}

} // namespace ax
