#pragma once

// The effects that have settings or ways of their own. Each `create` gives null when the program fails to build.

#include "engine_ext/effects/Effect.h"

namespace ax {

class EffectBlur : public Effect
{
public:
    static constexpr EffectType kType = EffectType::Blur;
    static EffectBlur* create(float radius = 10, float sampleCount = 5);

    /// In pixels of the texture.
    void setBlurRadius(float radius);
    /// Samples to either side of a pixel.
    void setSampleNum(float sampleCount);
    float getBlurRadius() const { return radius_; }
    float getSampleNum() const { return sampleCount_; }

private:
    EffectBlur(float radius, float sampleCount);

    float radius_ = 0;
    float sampleCount_ = 0;
};

class EffectOutline : public Effect
{
public:
    static constexpr EffectType kType = EffectType::Outline;
    static EffectOutline* create(Color3B color = Color3B::RED, float threshold = 1.75f, float radius = 0.01f);

    void setOutlineColor(Color3B color);
    /// The higher, the more solid the outline.
    void setThreshold(float threshold);
    /// A fraction of the texture's size.
    void setRadius(float radius);
    Color3B getOutlineColor() const { return color_; }
    float getThreshold() const { return threshold_; }
    float getRadius() const { return radius_; }

private:
    EffectOutline(Color3B color, float threshold, float radius);

    Color3B color_;
    float threshold_ = 0;
    float radius_ = 0;
};

/// Film grain, which changes ten times a second.
class EffectNoise : public Effect
{
public:
    static constexpr EffectType kType = EffectType::Noise;
    /// The tag of the sprite's action that changes the grain.
    static constexpr int kTimerTag = 12297;
    static EffectNoise* create() { return built(new EffectNoise); }

private:
    EffectNoise() : Effect(kType) {}

    void setTarget(Sprite& sprite) override;
    void unsetTarget(Sprite& sprite) override;
    void tick();

    int ticks_ = 0;
};

class EffectLensFlare : public Effect
{
public:
    static constexpr EffectType kType = EffectType::LensFlare;
    static EffectLensFlare* create() { return built(new EffectLensFlare); }

private:
    EffectLensFlare() : Effect(kType) {}

    void setTarget(Sprite& sprite) override;
};

/// All settings are factors, and 1 changes nothing.
class EffectContrastSaturationBrightness : public Effect
{
public:
    struct Tint
    {
        float red, green, blue;
    };

    static constexpr EffectType kType = EffectType::ContrastSaturationBrightness;
    static EffectContrastSaturationBrightness* create(float contrast = 1, float saturation = 1, float brightness = 1,
                                                      Tint tint = {1, 1, 1});

    void setContrast(float contrast);
    void setSaturation(float saturation);
    void setBrightness(float brightness);
    void setColor(Tint tint);
    float getContrast() const { return contrast_; }
    float getSaturation() const { return saturation_; }
    float getBrightness() const { return brightness_; }
    Tint getColor() const { return tint_; }

private:
    EffectContrastSaturationBrightness(float contrast, float saturation, float brightness, Tint tint);

    void setTarget(Sprite& sprite) override;

    float contrast_ = 1;
    float saturation_ = 1;
    float brightness_ = 1;
    Tint tint_{};
};

/// The setters take degrees and percentages; the getters give radians and factors. The defaults change nothing.
class EffectHueSaturationLightness : public Effect
{
public:
    static constexpr EffectType kType = EffectType::HueSaturationLightness;
    static EffectHueSaturationLightness* create(float hueDegrees = 0, float saturationPercent = 100,
                                                float lightnessPercent = 0);

    /// From -180 to 180.
    void setHue(float degrees);
    /// From 0, grey, to 200.
    void setSaturation(float percent);
    /// From -100, black, to 100, white.
    void setLightness(float percent);
    /// Chooses the blend function, the next time the effect is put on a sprite.
    void setPremultiplied(bool premultiplied) { premultiplied_ = premultiplied; }
    float getHue() const { return hue_; }
    float getSaturation() const { return saturation_; }
    float getLightness() const { return lightness_; }

private:
    EffectHueSaturationLightness(float hueDegrees, float saturationPercent, float lightnessPercent);

    void setTarget(Sprite& sprite) override;

    float hue_ = 0;
    float saturation_ = 1;
    float lightness_ = 0;
    bool premultiplied_ = true;
};

} // namespace ax
