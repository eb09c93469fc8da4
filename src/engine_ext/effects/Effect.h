#pragma once

#include "platform/engine/base/RefPtr.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/ProgramState.h"

#include <optional>

namespace ax {

class Sprite;

enum class EffectType {
    Blur = 1,
    Outline = 2,
    Noise = 3,
    EdgeDetect = 4,
    GrayScale = 5,
    Sepia = 6,
    Bloom = 7,
    CelShading = 8,
    LensFlare = 9,
    ContrastSaturationBrightness = 10,
    HueSaturationLightness = 11,
};

/// A fragment program with its settings, which `SpriteEffect` puts on a sprite.
class Effect : public Object
{
public:
    EffectType getType() const { return type_; }
    std::string getDescription() const;
    /// Null when the program failed to build.
    ProgramState* getProgramState() const { return program_; }

protected:
    explicit Effect(EffectType type);

    /// A new effect, or null when its program fails to build.
    template <class T>
    static T* built(T* effect)
    {
        return autoreleased(effect)->getProgramState() ? effect : nullptr;
    }

    /// Overrides call the base.
    virtual void setTarget(Sprite& sprite);
    virtual void unsetTarget(Sprite& sprite);

    /// Gives the target another blend function until the effect is taken off.
    void replaceBlendFunc(Sprite& sprite, BlendFunc blend);
    void setUniform(std::string_view name, std::initializer_list<float> values);
    void sendTextureSize(std::string_view uniform, const Sprite& sprite);

private:
    friend class SpriteEffect;

    const EffectType type_;
    RefPtr<ProgramState> program_;
    std::optional<BlendFunc> replacedBlend_;
};

/// An effect that has nothing to set.
template <EffectType type>
class PlainEffect : public Effect
{
public:
    static constexpr EffectType kType = type;
    static PlainEffect* create() { return built(new PlainEffect); }

private:
    PlainEffect() : Effect(type) {}
};

using EffectEdgeDetect = PlainEffect<EffectType::EdgeDetect>;
using EffectGrayScale = PlainEffect<EffectType::GrayScale>;
using EffectSepia = PlainEffect<EffectType::Sepia>;
using EffectBloom = PlainEffect<EffectType::Bloom>;
using EffectCelShading = PlainEffect<EffectType::CelShading>;

} // namespace ax
