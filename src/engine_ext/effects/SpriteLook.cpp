/*
 * Turns calls for particular looks into effects on a sprite. The setters all end in one template,
 * which reuses or creates the effect, tunes it through a lambda, attaches it and repeats this for
 * child sprites. Nothing is cached here: setters, getters and removers look the effect up on the
 * sprite at the time of the call, so several looks on one sprite see the same state.
 */
#include "engine_ext/effects/SpriteLook.h"

#include "engine_ext/effects/SpriteEffect.h"
#include "platform/engine/render/Sprite.h"

namespace ax {

namespace {

// For effects set without parameters: a new one keeps its defaults, and one already there keeps
// its values.
void leaveAsItIs(Effect&) {}

} // namespace

template <class T>
bool SpriteLook::set(bool children, const auto& tune)
{
    // There are three outcomes. An attached T is tuned again in place, an attached effect of
    // another class fails the cast and gives null, and a bare sprite gets a new T, which is null
    // if creation fails.
    T* chosen = effect() ? dynamic_cast<T*>(effect()) : T::create();
    if (!chosen)
        return false;
    tune(*chosen);
    // For an effect that was attached already this does nothing, since the type matches; the
    // tuning above was the whole change.
    SpriteEffect::setEffect(sprite_, chosen);
    if (children) {
        // The children's answers are dropped, so true speaks for this sprite alone. A child with
        // another type of effect stops there, and its own children are not reached.
        for (SpriteLook child : spriteChildren())
            child.set<T>(true, tune);
    }
    return true;
}

bool SpriteLook::setBlur(float radius, float sampleCount, bool children)
{
    return set<EffectBlur>(children, [&](EffectBlur& blur) {
        blur.setBlurRadius(radius);
        blur.setSampleNum(sampleCount);
    });
}

void SpriteLook::getBlur(float& radius, float& sampleCount) const
{
    radius = read(&EffectBlur::getBlurRadius);
    sampleCount = read(&EffectBlur::getSampleNum);
}

bool SpriteLook::setOutline(const Color3B& color, float threshold, float radius, bool children)
{
    return set<EffectOutline>(children, [&](EffectOutline& outline) {
        outline.setOutlineColor(color);
        outline.setThreshold(threshold);
        outline.setRadius(radius);
    });
}

void SpriteLook::getOutline(Color3B& color, float& threshold, float& radius) const
{
    // The caller's colour is its own fallback, which is how it survives when there is no outline.
    color = read(&EffectOutline::getOutlineColor, color);
    threshold = read(&EffectOutline::getThreshold);
    radius = read(&EffectOutline::getRadius);
}

bool SpriteLook::setEdgeDetect(bool children)
{
    return set<EffectEdgeDetect>(children, leaveAsItIs);
}

bool SpriteLook::setSepia(bool children)
{
    return set<EffectSepia>(children, leaveAsItIs);
}

bool SpriteLook::setBloom(bool children)
{
    return set<EffectBloom>(children, leaveAsItIs);
}

bool SpriteLook::setCelShading(bool children)
{
    return set<EffectCelShading>(children, leaveAsItIs);
}

bool SpriteLook::setNoise(bool children)
{
    return set<EffectNoise>(children, leaveAsItIs);
}

bool SpriteLook::setContrast(float contrast, float red, float green, float blue, bool children)
{
    return setGrading(&Grading::setContrast, contrast, {red, green, blue}, children);
}

void SpriteLook::getContrast(float& contrast, float& red, float& green, float& blue) const
{
    contrast = read(&Grading::getContrast);
    getTint(red, green, blue);
}

bool SpriteLook::setBrightness(float brightness, float red, float green, float blue, bool children)
{
    return setGrading(&Grading::setBrightness, brightness, {red, green, blue}, children);
}

void SpriteLook::getBrightness(float& brightness, float& red, float& green, float& blue) const
{
    brightness = read(&Grading::getBrightness);
    getTint(red, green, blue);
}

bool SpriteLook::setSaturation(float saturation, float red, float green, float blue, bool children)
{
    return setGrading(&Grading::setSaturation, saturation, {red, green, blue}, children);
}

void SpriteLook::getSaturation(float& saturation, float& red, float& green, float& blue) const
{
    saturation = read(&Grading::getSaturation);
    getTint(red, green, blue);
}

bool SpriteLook::setHue(float degrees, bool children)
{
    // Only the hue setter is called, so setting the hue and then the lightness works on one effect
    // and combines both.
    return set<Hsl>(children, [&](Hsl& hsl) { hsl.setHue(degrees); });
}

bool SpriteLook::setLightness(float percent, bool children, bool premultiplied)
{
    return set<Hsl>(children, [&](Hsl& hsl) {
        hsl.setLightness(percent);
        hsl.setPremultiplied(premultiplied);
    });
}

bool SpriteLook::setHueSaturationLightness(float hueDegrees, float saturationPercent, float lightnessPercent,
                                           bool children)
{
    return set<Hsl>(children, [&](Hsl& hsl) {
        hsl.setHue(hueDegrees);
        hsl.setSaturation(saturationPercent);
        hsl.setLightness(lightnessPercent);
    });
}

void SpriteLook::getHueSaturationLightness(float& hue, float& saturation, float& lightness) const
{
    getHue(hue);
    saturation = read(&Hsl::getSaturation);
    getLightness(lightness);
}

Effect* SpriteLook::effect() const
{
    return SpriteEffect::getEffect(sprite_);
}

void SpriteLook::remove(EffectType type, bool children)
{
    // Without a match the walk ends here, even if a child further down has an effect of this type.
    if (!has(type))
        return;
    SpriteEffect::removeEffect(sprite_);
    if (children) {
        for (SpriteLook child : spriteChildren())
            child.remove(type, true);
    }
}

std::vector<SpriteLook> SpriteLook::spriteChildren() const
{
    std::vector<SpriteLook> looks;
    for (Node* child : sprite_->getChildren()) {
        // Children that are not sprites are skipped with all that hangs below them, so a sprite
        // inside a plain node is not found.
        if (auto* sprite = dynamic_cast<Sprite*>(child))
            looks.emplace_back(sprite);
    }
    return looks;
}

bool SpriteLook::setGrading(void (Grading::*setter)(float), float value, Grading::Tint tint, bool children)
{
    return set<Grading>(children, [&](Grading& grading) {
        (grading.*setter)(value);
        // One negative channel is enough to keep the old tint: with {1, -1, 1} the value above is
        // still set, but none of the three channels is. The short overloads rely on this by
        // passing -1 for each.
        if (tint.red >= 0 && tint.green >= 0 && tint.blue >= 0)
            grading.setColor(tint);
    });
}

void SpriteLook::getTint(float& red, float& green, float& blue) const
{
    const Grading::Tint tint = read(&Grading::getColor, {1, 1, 1});
    red = tint.red;
    green = tint.green;
    blue = tint.blue;
}

} // namespace ax
