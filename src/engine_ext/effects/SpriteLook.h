#pragma once

#include "engine_ext/effects/Effects.h"

namespace ax {

/// Sets, reads and removes a sprite's effect by what it does: `SpriteLook(sprite).setBlur(4, 8, false)`.
///
/// A setter answers false, and changes nothing, when the sprite has an effect of another type or the program fails to
/// build. `children` passes the call on to the children that are sprites, and theirs; a remover does that only when
/// it has removed something. Getters give the values as the effect keeps them, and 0 (a tint of 1) without it.
class SpriteLook
{
public:
    explicit SpriteLook(Sprite* sprite) : sprite_(sprite) {}

    bool setBlur(float radius, float sampleCount, bool children);
    void getBlur(float& radius, float& sampleCount) const;
    bool isBlur() const { return has(EffectType::Blur); }
    void removeBlur(bool children) { remove(EffectType::Blur, children); }

    bool setOutline(const Color3B& color, float threshold, float radius, bool children);
    /// Leaves the colour as it is without an outline.
    void getOutline(Color3B& color, float& threshold, float& radius) const;
    bool isOutline() const { return has(EffectType::Outline); }
    void removeOutline(bool children) { remove(EffectType::Outline, children); }

    bool setEdgeDetect(bool children);
    bool isEdgeDetect() const { return has(EffectType::EdgeDetect); }
    void removeEdgeDetect(bool children) { remove(EffectType::EdgeDetect, children); }

    bool setSepia(bool children);
    bool isSepia() const { return has(EffectType::Sepia); }
    void removeSepia(bool children) { remove(EffectType::Sepia, children); }

    bool setBloom(bool children);
    bool isBloom() const { return has(EffectType::Bloom); }
    void removeBloom(bool children) { remove(EffectType::Bloom, children); }

    bool setCelShading(bool children);
    bool isCelShading() const { return has(EffectType::CelShading); }
    void removeCelShading(bool children) { remove(EffectType::CelShading, children); }

    bool setNoise(bool children);
    bool isNoise() const { return has(EffectType::Noise); }
    void removeNoise(bool children) { remove(EffectType::Noise, children); }

    // Contrast, brightness and saturation are one effect with one tint: removing one removes all. A tint with a
    // negative channel leaves the tint as it is.

    bool setContrast(float contrast, float red, float green, float blue, bool children);
    bool setContrast(float contrast, bool children) { return setContrast(contrast, -1, -1, -1, children); }
    void getContrast(float& contrast, float& red, float& green, float& blue) const;
    bool isContrast() const { return has(Grading::kType); }
    void removeContrast(bool children) { remove(Grading::kType, children); }

    bool setBrightness(float brightness, float red, float green, float blue, bool children);
    bool setBrightness(float brightness, bool children) { return setBrightness(brightness, -1, -1, -1, children); }
    void getBrightness(float& brightness, float& red, float& green, float& blue) const;
    bool isBrightness() const { return isContrast(); }
    void removeBrightness(bool children) { removeContrast(children); }

    bool setSaturation(float saturation, float red, float green, float blue, bool children);
    bool setSaturation(float saturation, bool children) { return setSaturation(saturation, -1, -1, -1, children); }
    void getSaturation(float& saturation, float& red, float& green, float& blue) const;
    bool isSaturation() const { return isContrast(); }
    void removeSaturation(bool children) { removeContrast(children); }

    // These three are one effect too.

    bool setHue(float degrees, bool children);
    void getHue(float& hue) const { hue = read(&Hsl::getHue); }
    bool isHue() const { return has(Hsl::kType); }
    void removeHue(bool children) { remove(Hsl::kType, children); }

    bool setLightness(float percent, bool children, bool premultiplied);
    void getLightness(float& lightness) const { lightness = read(&Hsl::getLightness); }
    bool isLightness() const { return isHue(); }
    void removeLightness(bool children) { removeHue(children); }

    bool setHueSaturationLightness(float hueDegrees, float saturationPercent, float lightnessPercent, bool children);
    void getHueSaturationLightness(float& hue, float& saturation, float& lightness) const;
    bool isHueSaturationLightness() const { return isHue(); }
    void removeHueSaturationLightness(bool children) { removeHue(children); }

private:
    using Grading = EffectContrastSaturationBrightness;
    using Hsl = EffectHueSaturationLightness;

    Effect* effect() const;
    bool has(EffectType type) const { return effect() && effect()->getType() == type; }
    void remove(EffectType type, bool children);
    std::vector<SpriteLook> spriteChildren() const;

    template <class T>
    bool set(bool children, const auto& tune);
    bool setGrading(void (Grading::*setter)(float), float value, Grading::Tint tint, bool children);

    template <class T, class Result>
    Result read(Result (T::*getter)() const, Result fallback = {}) const
    {
        const auto* attached = dynamic_cast<T*>(effect());
        return attached ? (attached->*getter)() : fallback;
    }
    void getTint(float& red, float& green, float& blue) const;

    Sprite* sprite_;
};

} // namespace ax
