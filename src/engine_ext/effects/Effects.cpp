/*
 * Feeds the effects' settings to their fragment programs. A setter stores its value, converted
 * where the shader wants another unit, and sends it at once; the constructors go through the same
 * setters, so the stored values and the uniforms start out equal. What depends on the sprite or
 * the window is sent in setTarget, after the base call. The uniform names have to match those
 * declared in the shader sources.
 */
#include "engine_ext/effects/Effects.h"

#include "platform/engine/actions/Actions.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Director.h"

#include <algorithm>

namespace ax {

namespace {

constexpr float kNoiseInterval = 0.1f;

} // namespace

EffectBlur::EffectBlur(float radius, float sampleCount) : Effect(kType)
{
    setBlurRadius(radius);
    setSampleNum(sampleCount);
}

EffectBlur* EffectBlur::create(float radius, float sampleCount)
{
    return built(new EffectBlur(radius, sampleCount));
}

void EffectBlur::setBlurRadius(float radius)
{
    radius_ = radius;
    setUniform("blurRadius", {radius_});
}

void EffectBlur::setSampleNum(float sampleCount)
{
    sampleCount_ = sampleCount;
    setUniform("sampleNum", {sampleCount_});
}

EffectOutline::EffectOutline(Color3B color, float threshold, float radius) : Effect(kType)
{
    setOutlineColor(color);
    setThreshold(threshold);
    setRadius(radius);
}

EffectOutline* EffectOutline::create(Color3B color, float threshold, float radius)
{
    return built(new EffectOutline(color, threshold, radius));
}

void EffectOutline::setOutlineColor(Color3B color)
{
    color_ = color;
    // The shader takes channels from 0 to 1, so a full red of 255 is sent as 1. Alpha is left out,
    // because the outline's cover is worked out in the shader.
    const Color4F channels(color.toColor4B());
    setUniform("u_outlineColor", {channels.r, channels.g, channels.b});
}

void EffectOutline::setThreshold(float threshold)
{
    threshold_ = threshold;
    setUniform("u_threshold", {threshold_});
}

void EffectOutline::setRadius(float radius)
{
    radius_ = radius;
    setUniform("u_radius", {radius_});
}

void EffectNoise::setTarget(Sprite& sprite)
{
    Effect::setTarget(sprite);
    // The noise shader writes colours that are not multiplied by alpha, so the blending has to do
    // it.
    replaceBlendFunc(sprite, BlendFunc::ALPHA_NON_PREMULTIPLIED);
    // The closure holds a counted reference, so the effect outlives the timer that calls it, even
    // if its other owners let go.
    const auto change = [self = RefPtr(this)] { self->tick(); };
    Action* timer = RepeatForever::create(Sequence::create(DelayTime::create(kNoiseInterval), change));
    timer->setTag(kTimerTag);
    sprite.runAction(timer);
}

void EffectNoise::unsetTarget(Sprite& sprite)
{
    // The timer repeats forever and would go on ticking on the sprite after the effect is off. The
    // tag is the only handle kept on it.
    sprite.stopActionByTag(kTimerTag);
    Effect::unsetTarget(sprite);
}

void EffectNoise::tick()
{
    // The third tick gives 0.3 seconds and sends about 0.03, 0.3, 0.6 and 1.2. The count is not
    // reset when the effect is put on again, so the grain carries on from where it was.
    const float seconds = static_cast<float>(++ticks_) * kNoiseInterval;
    setUniform("u_Time", {seconds / 10, seconds, seconds * 2, seconds * 4});
}

void EffectLensFlare::setTarget(Sprite& sprite)
{
    Effect::setTarget(sprite);
    const Size window = Director::getInstance()->getWinSize();
    // Overwrites the texture size that the base has just sent under this name, so it has to come
    // after the base call. The flare takes the direction of its light from the window's shape and
    // the texture's size from the second uniform.
    setUniform("resolution", {window.width, window.height});
    sendTextureSize("textureResolution", sprite);
}

EffectContrastSaturationBrightness::EffectContrastSaturationBrightness(float contrast, float saturation,
                                                                       float brightness, Tint tint)
    : Effect(kType)
{
    setContrast(contrast);
    setSaturation(saturation);
    setBrightness(brightness);
    setColor(tint);
}

EffectContrastSaturationBrightness* EffectContrastSaturationBrightness::create(float contrast, float saturation,
                                                                               float brightness, Tint tint)
{
    return built(new EffectContrastSaturationBrightness(contrast, saturation, brightness, tint));
}

void EffectContrastSaturationBrightness::setContrast(float contrast)
{
    contrast_ = contrast;
    setUniform("contrast", {contrast_});
}

void EffectContrastSaturationBrightness::setSaturation(float saturation)
{
    saturation_ = saturation;
    setUniform("saturation", {saturation_});
}

void EffectContrastSaturationBrightness::setBrightness(float brightness)
{
    brightness_ = brightness;
    setUniform("brightness", {brightness_});
}

void EffectContrastSaturationBrightness::setColor(Tint tint)
{
    tint_ = tint;
    // The shader declares the tint as three separate floats, not as one vector.
    setUniform("colorR", {tint.red});
    setUniform("colorG", {tint.green});
    setUniform("colorB", {tint.blue});
}

void EffectContrastSaturationBrightness::setTarget(Sprite& sprite)
{
    Effect::setTarget(sprite);
    // This shader's result is not multiplied by alpha, so the blend function has to do that.
    replaceBlendFunc(sprite, BlendFunc::ALPHA_NON_PREMULTIPLIED);
}

EffectHueSaturationLightness::EffectHueSaturationLightness(float hueDegrees, float saturationPercent,
                                                           float lightnessPercent)
    : Effect(kType)
{
    setHue(hueDegrees);
    setSaturation(saturationPercent);
    setLightness(lightnessPercent);
}

EffectHueSaturationLightness* EffectHueSaturationLightness::create(float hueDegrees, float saturationPercent,
                                                                   float lightnessPercent)
{
    return built(new EffectHueSaturationLightness(hueDegrees, saturationPercent, lightnessPercent));
}

void EffectHueSaturationLightness::setHue(float degrees)
{
    // Angles beyond the range stop at its end and do not wrap: 270 is taken as 180, not as -90.
    // The shader's sine and cosine need radians.
    hue_ = toRadians(std::clamp(degrees, -180.0f, 180.0f));
    setUniform("u_hue", {hue_});
}

void EffectHueSaturationLightness::setSaturation(float percent)
{
    // 150 is stored as 1.5, and 250 is first cut to 200 and stored as 2.
    saturation_ = std::clamp(percent, 0.0f, 200.0f) / 100;
    setUniform("u_saturation", {saturation_});
}

void EffectHueSaturationLightness::setLightness(float percent)
{
    // The sign survives the division, as the shader picks black or white by it: -50 becomes -0.5,
    // halfway to black.
    lightness_ = std::clamp(percent, -100.0f, 100.0f) / 100;
    setUniform("u_lightness", {lightness_});
}

void EffectHueSaturationLightness::setTarget(Sprite& sprite)
{
    Effect::setTarget(sprite);
    // The uniform and the blend function come from the same flag and have to agree. Otherwise
    // alpha would be multiplied in twice, darkening soft edges, or not at all, leaving them too
    // bright.
    setUniform("u_premultiplied", {premultiplied_ ? 1.0f : 0.0f});
    replaceBlendFunc(sprite, premultiplied_ ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED);
}

} // namespace ax
