/*
 * Reads a particle description from an XML property list into `ParticleSettings`. The list is
 * first flattened into a map of texts, from which typed lookups supply limited numbers, mean and
 * variance pairs, colours and blend factors. Unreadable text simply leaves the map empty, and the
 * checks on particle count and lifespan then reject it. Only after these checks is a texture
 * sought: an embedded picture, a named file, or else a generated glow.
 */
#include "platform/engine/render/ParticleSettings.h"

#include "platform/engine/base/Base64.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/base/RandomHelper.h"
#include "platform/engine/base/Value.h"
#include "platform/engine/render/Image.h"
#include "platform/engine/render/TextureCache.h"
#include "platform/engine/scene/Director.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cmath>

namespace ax {

namespace {

constexpr float kMostParticles = 10000;
/// No setting is meant to come near this; it keeps the sums finite.
constexpr float kLargestNumber = 1e6f;
// The order fixes the index of each channel in the arrays that `color` returns.
constexpr std::array kChannelNames{"Red", "Green", "Blue", "Alpha"};
constexpr std::string_view kGlowKey = "particle-glow";
constexpr int kGlowSide = 64;

/// The plain values of a property list's outermost dictionary.
class Plist
{
public:
    explicit Plist(std::string_view text)
    {
        tinyxml2::XMLDocument document;
        if (text.empty() || document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS)
            return;
        // The handle passes null along, so a missing element at any level gives no key and an
        // empty map.
        const tinyxml2::XMLElement* key = tinyxml2::XMLHandle(document)
                                              .FirstChildElement("plist")
                                              .FirstChildElement("dict")
                                              .FirstChildElement("key")
                                              .ToElement();
        // Moves only between siblings, so keys inside nested dictionaries are not read. When a key
        // occurs twice, the later value wins.
        for (; key; key = key->NextSiblingElement("key")) {
            const tinyxml2::XMLElement* value = key->NextSiblingElement();
            // Elements without text of their own, such as nested containers, are left out and
            // count as missing.
            if (key->GetText() && value && value->GetText())
                values_[key->GetText()] = Value(value->GetText());
        }
    }

    std::string text(std::string_view key) const
    {
        const auto found = values_.find(key);
        return found == values_.end() ? std::string() : found->second.asString();
    }

    float number(std::string_view key, float fallback = 0) const
    {
        const auto found = values_.find(key);
        const float value = found == values_.end() ? fallback : found->second.asFloat();
        // NaN is tested first because clamp would let it through. Infinity becomes the largest
        // number allowed.
        return std::isnan(value) ? fallback : std::clamp(value, -kLargestNumber, kLargestNumber);
    }

    // Joins the usual pair of keys, such as "angle" and "angleVariance". The overload below serves
    // keys that do not follow this pattern.
    ParticleSettings::Spread spread(const std::string& key) const { return spread(key, key + "Variance"); }
    ParticleSettings::Spread spread(std::string_view key, std::string_view varianceKey) const
    {
        return {number(key), number(varianceKey)};
    }

    std::array<ParticleSettings::Spread, 4> color(const std::string& key) const
    {
        std::array<ParticleSettings::Spread, 4> channels;
        // The channel name goes last in both keys: "startColorRed" and "startColorVarianceRed".
        std::ranges::transform(kChannelNames, channels.begin(),
                               [&](const char* name) { return spread(key + name, key + "Variance" + name); });
        return channels;
    }

    BlendFactor blendFactor(std::string_view key, BlendFactor fallback) const
    {
        // The number has been limited, so it fits an int. A missing key gives -1, which becomes
        // the largest unsigned value and so falls outside both known ranges; 770 is 0x302 and
        // gives SRC_ALPHA.
        const auto factor = static_cast<BlendFactor>(static_cast<int>(number(key, -1)));
        const bool isKnown = factor <= BlendFactor::ONE ||
                             (factor >= BlendFactor::SRC_COLOR && factor <= BlendFactor::ONE_MINUS_DST_COLOR);
        return isKnown ? factor : fallback;
    }

private:
    ValueMap values_;
};

/// A white dot that fades towards its rim.
Texture2D* glowTexture(TextureCache& cache)
{
    // The dot is built once and then found under its key for as long as the cache keeps it.
    if (Texture2D* known = cache.getTextureForKey(kGlowKey))
        return known;

    const auto image = makeRef<Image>();
    image->initWithSize(kGlowSide, kGlowSide);
    // For a side of 64 this is (31.5, 31.5), between the four central pixels, which makes the dot
    // symmetrical.
    const Vec2 middle = Vec2(kGlowSide - 1, kGlowSide - 1) / 2;
    for (int y = 0; y < kGlowSide; ++y) {
        for (int x = 0; x < kGlowSide; ++x) {
            // Capped at 1 because the corners are farther away than that, and their alpha would
            // turn negative. Halfway out the alpha is (1 - 0.25)^3, about 0.42.
            const float reach = std::min(Vec2(x, y).distance(middle) / middle.x, 1.0f);
            const float alpha = std::pow(1 - reach * reach, 3.0f);
            setImagePixel(image, x, y, Color4B(Color4F(1, 1, 1, alpha)).packed());
        }
    }
    return cache.addImage(image.get(), kGlowKey);
}

Texture2D* textureOf(const Plist& plist)
{
    TextureCache& cache = *Director::getInstance()->getTextureCache();
    if (const std::string embedded = plist.text("textureImageData"); !embedded.empty()) {
        // The key comes from the encoded text, so equal embedded pictures share one key and the
        // text need not be kept as a name.
        const std::string key = "particle-" + std::to_string(std::hash<std::string>()(embedded));
        return cache.addImage(base64Decode(embedded).bytes(), key);
    }
    const std::string fileName = plist.text("textureFileName");
    return fileName.empty() ? glowTexture(cache) : cache.addImage(fileName);
}

BlendFunc blendOf(const Plist& plist)
{
    // SRC_ALPHA would apply the alpha a second time: at alpha 0.5 only a quarter of the colour
    // would be left. ONE gives the result the file means.
    const BlendFactor source = plist.blendFactor("blendFuncSource", BlendFactor::ONE);
    // The colours that reach the blend have been multiplied by their alpha already.
    return {source == BlendFactor::SRC_ALPHA ? BlendFactor::ONE : source,
            plist.blendFactor("blendFuncDestination", BlendFactor::ONE_MINUS_SRC_ALPHA)};
}

} // namespace

// Spreads the value evenly around the mean: 10 with a variance of 3 gives 7 to 13. The sign of the
// variance makes no difference to the range.
float ParticleSettings::Spread::draw() const
{
    return variance == 0 ? mean : mean + variance * RandomHelper::random_real(-1, 1);
}

std::optional<ParticleSettings> ParticleSettings::fromPlist(std::string_view text)
{
    const Plist plist(text);
    const float count = std::min(plist.number("maxParticles"), kMostParticles);
    const Spread life = plist.spread("particleLifespan");
    // A mean of zero or less is accepted if the variance can lift it above zero: -1 with a
    // variance of 2 reaches 1.
    const float longestLife = life.mean + std::abs(life.variance);
    // Null stands for either kind of failure, unusable numbers or a texture that could not be had.
    // The texture is not loaded when the numbers already rule the file out.
    Texture2D* texture = count >= 1 && longestLife > 0 ? textureOf(plist) : nullptr;
    if (!texture) {
        logWarning("A particle file is damaged");
        return std::nullopt;
    }

    // Without an emission rate, the particles are spread over one mean life: 100 of them with a
    // life of 2 give a rate of 50. If the mean is not positive, the longest life is the divisor,
    // which the check above has shown to be positive. A missing position type counts as 1, so no
    // trail is left.
    return ParticleSettings{
        .maxParticles = static_cast<size_t>(count),
        .duration = plist.number("duration"),
        .emissionRate = std::max(plist.number("emissionRate", count / (life.mean > 0 ? life.mean : longestLife)), 0.0f),
        .leavesTrail = plist.number("positionType", 1) == 0,
        .life = life,
        .x = {0, plist.number("sourcePositionVariancex")},
        .y = {0, plist.number("sourcePositionVariancey")},
        .angle = plist.spread("angle"),
        .speed = plist.spread("speed"),
        .gravity = {plist.number("gravityx"), plist.number("gravityy")},
        .radialAcceleration = plist.spread("radialAcceleration", "radialAccelVariance"),
        .tangentialAcceleration = plist.spread("tangentialAcceleration", "tangentialAccelVariance"),
        .startSize = plist.spread("startParticleSize"),
        .endSize = plist.spread("finishParticleSize"),
        .startSpin = plist.spread("rotationStart"),
        .endSpin = plist.spread("rotationEnd"),
        .startColor = plist.color("startColor"),
        .endColor = plist.color("finishColor"),
        .texture = texture,
        .blend = blendOf(plist),
    };
}

} // namespace ax
