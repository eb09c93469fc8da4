#pragma once

#include "platform/engine/render/Material.h"
#include "platform/engine/render/Texture2D.h"

#include <array>
#include <optional>
#include <string_view>

namespace ax {

/// What a particle file says. Times are seconds; directions are degrees anticlockwise from the right, spins degrees
/// clockwise. The keys of the file are listed in docs/particles.md.
struct ParticleSettings
{
    /// A value that is drawn anew for each particle, up to the variance above or below the mean.
    struct Spread
    {
        float mean = 0;
        float variance = 0;

        float draw() const;
    };

    /// Nothing, with a warning in the log, for a damaged file.
    static std::optional<ParticleSettings> fromPlist(std::string_view text);

    size_t maxParticles = 0;
    /// How long particles are emitted; for ever when negative.
    float duration = 0;
    /// Particles a second.
    float emissionRate = 0;
    /// Particles stay behind when the emitter moves, instead of moving with it.
    bool leavesTrail = false;

    Spread life;
    Spread x, y;
    Spread angle, speed;
    Vec2 gravity;
    Spread radialAcceleration, tangentialAcceleration;

    /// A negative final size keeps the first one.
    Spread startSize, endSize;
    Spread startSpin, endSpin;
    /// Red, green, blue and alpha, from 0 to 1.
    std::array<Spread, 4> startColor, endColor;

    RefPtr<Texture2D> texture;
    BlendFunc blend;
};

} // namespace ax
