/*
 * Ties an effect's type code to a fragment program and puts that program on a sprite or takes it
 * off. The program state is made in the constructor and may be null, which built() checks only
 * afterwards. Putting on sends the texture's size and may replace the blend function; taking off
 * undoes both replacements.
 */
#include "engine_ext/effects/Effect.h"

#include "engine_ext/effects/FragmentPrograms.h"
#include "platform/engine/render/Sprite.h"

#include <array>

namespace ax {

namespace {

struct Kind
{
    std::string_view name;
    std::string_view program;
};

/// In the order of the type codes.
constexpr std::array<Kind, 11> kKinds{{
    {"Blur", "morwick_Blur_fs"},
    {"Outline", "morwick_Outline_fs"},
    {"Noise", "morwick_Noisy_fs"},
    {"EdgeDetect", "morwick_EdgeDetection_fs"},
    {"GrayScale", "morwick_GreyScale_fs"},
    {"Sepia", "morwick_Sepia_fs"},
    {"Bloom", "morwick_Bloom_fs"},
    {"CelShading", "morwick_CelShading_fs"},
    {"LensFlare", "morwick_LensFlare_fs"},
    {"ContrastSaturationBrightness", "morwick_CSB_fs"},
    {"HueSaturationLightness", "morwick_HSL_fs"},
}};

// Codes start at 1, so Blur is entry 0. A code outside the table makes at() throw, 0 included,
// since the subtraction wraps round to a huge index.
const Kind& kindOf(EffectType type)
{
    return kKinds.at(static_cast<size_t>(type) - 1);
}

} // namespace

Effect::Effect(EffectType type) : type_(type), program_(ProgramState::create(fragmentProgram(kindOf(type).program))) {}

std::string Effect::getDescription() const
{
    return "<Effect" + std::string(kindOf(type_).name) + ">";
}

void Effect::setTarget(Sprite& sprite)
{
    sendTextureSize("resolution", sprite);
    sprite.setProgramState(program_);
}

void Effect::unsetTarget(Sprite& sprite)
{
    // The exchange empties the store, so a second call does not put the old blend function back
    // again.
    if (const std::optional<BlendFunc> blend = std::exchange(replacedBlend_, std::nullopt))
        sprite.setBlendFunc(*blend);
    // A program state that someone else has put on the sprite since then stays in place.
    if (sprite.getProgramState() == program_)
        sprite.setProgramState(nullptr);
}

void Effect::replaceBlendFunc(Sprite& sprite, BlendFunc blend)
{
    replacedBlend_ = sprite.getBlendFunc();
    sprite.setBlendFunc(blend);
}

void Effect::setUniform(std::string_view name, std::initializer_list<float> values)
{
    // Constructors of derived effects send their settings before built() has looked for a null
    // program.
    if (program_)
        program_->setUniform(name, values);
}

void Effect::sendTextureSize(std::string_view uniform, const Sprite& sprite)
{
    // The shader helpers divide by this size, so a sprite without a texture counts as one pixel
    // rather than none.
    const Size size = sprite.getTexture() ? sprite.getTexture()->getContentSizeInPixels() : Size(1, 1);
    setUniform(uniform, {size.width, size.height});
}

} // namespace ax
