/*
 * Moves and ages the living particles on each update, drops the dead, then emits new ones; each
 * draw turns those left into quads for one call to the renderer. Positions are offsets from the
 * emitter's origin, while birthplaces are world points that matter only when a trail is left.
 * Random values are drawn once, at birth, and kept for life.
 */
#include "platform/engine/render/ParticleSystemQuad.h"

#include "platform/engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace ax {

namespace {

Vec2 direction(float degrees)
{
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

Vec2 turnedLeft(Vec2 vector)
{
    return {-vector.y, vector.x};
}

std::array<float, 4> drawColor(const std::array<ParticleSettings::Spread, 4>& spreads)
{
    std::array<float, 4> color;
    std::ranges::transform(spreads, color.begin(), [](auto spread) { return std::clamp(spread.draw(), 0.0f, 1.0f); });
    return color;
}

} // namespace

ParticleSystemQuad* ParticleSystemQuad::createFromPlist(std::string_view text)
{
    std::optional<ParticleSettings> settings = text.empty() ? std::nullopt : ParticleSettings::fromPlist(text);
    return settings ? autoreleased(new ParticleSystemQuad(std::move(*settings))) : nullptr;
}

void ParticleSystemQuad::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystemQuad::update(float dt)
{
    for (Particle& particle : particles_)
        advance(particle, dt);
    // Comes before emitting, so that the dead make room under the maximum. It also keeps age below
    // life, and so the progress in quadOf below 1.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    // The last frame counts only up to the end of the duration: with 0.01 s left, a frame of 0.05
    // s emits for 0.01 s. Removal may free the node, so no member is touched after it.
    if (isEmitting())
        emit(settings_.duration < 0 ? dt : std::min(dt, settings_.duration - elapsed_));
    else if (particles_.empty() && removesItself_)
        return removeFromParent();
    elapsed_ += dt;
}

void ParticleSystemQuad::draw(Renderer& renderer, const AffineTransform& transform)
{
    // A birthplace taken back into the node's present space lands on its old world point once the
    // renderer applies the transform. The offset from it still turns and scales with the node.
    // Without an inverse, particles follow the node.
    const std::optional<AffineTransform> fromWorld = settings_.leavesTrail ? transform.inverse() : std::nullopt;
    quads_.clear();
    for (const Particle& particle : particles_)
        quads_.push_back(quadOf(particle, fromWorld ? fromWorld->apply(particle.birthplace) : Vec2::ZERO));
    renderer.drawQuads(quads_, transform, {.texture = settings_.texture, .blend = settings_.blend});
}

void ParticleSystemQuad::emit(float dt)
{
    const float due = owed_ + settings_.emissionRate * dt;
    // At 10 a second, a frame of 0.25 s owes 2.5: two are born and 0.5 waits, so the next such
    // frame gives three. Whole particles refused for want of room are not made up later.
    owed_ = due - std::floor(due);
    const auto room = static_cast<float>(settings_.maxParticles - particles_.size());
    const Vec2 birthplace = convertToWorldSpace(Vec2::ZERO);
    for (auto count = static_cast<int>(std::min(due, room)); count > 0; --count) {
        // A wide variance can draw a life of zero or less; such a particle is not stored, since
        // quadOf divides by life.
        if (const Particle particle = newParticle(birthplace); particle.life > 0)
            particles_.push_back(particle);
    }
}

ParticleSystemQuad::Particle ParticleSystemQuad::newParticle(Vec2 birthplace) const
{
    const float size = std::max(settings_.startSize.draw(), 0.0f);
    const Vec2 heading = direction(settings_.angle.draw());
    return {
        .life = settings_.life.draw(),
        .birthplace = birthplace,
        .position = {settings_.x.draw(), settings_.y.draw()},
        .velocity = heading * settings_.speed.draw(),
        .radialAcceleration = settings_.radialAcceleration.draw(),
        .tangentialAcceleration = settings_.tangentialAcceleration.draw(),
        .startSize = size,
        .endSize = settings_.endSize.mean < 0 ? size : std::max(settings_.endSize.draw(), 0.0f),
        .startSpin = settings_.startSpin.draw(),
        .endSpin = settings_.endSpin.draw(),
        .startColor = drawColor(settings_.startColor),
        .endColor = drawColor(settings_.endColor),
    };
}

void ParticleSystemQuad::advance(Particle& particle, float dt) const
{
    const Vec2 outwards = particle.position.getNormalized();
    const Vec2 acceleration = settings_.gravity + outwards * particle.radialAcceleration +
                              turnedLeft(outwards) * particle.tangentialAcceleration;
    particle.velocity += acceleration * dt;
    particle.position += particle.velocity * dt;
    particle.age += dt;
}

Quad ParticleSystemQuad::quadOf(const Particle& particle, Vec2 origin) const
{
    const float progress = particle.age / particle.life;
    const auto channel = [&](size_t i) { return std::lerp(particle.startColor[i], particle.endColor[i], progress); };
    const Color4B own(Color4F(channel(0), channel(1), channel(2), channel(3)));
    const Color4B color(Color3B(own) * getDisplayedColor(), scaleChannel(own.a, getDisplayedOpacity()));

    const Vec2 middle = origin + particle.position;
    // Spins are clockwise, hence the minus. The vector is half a side long: a quarter of the way
    // from size 10 to 20, the side is 12.5 and this 6.25.
    const Vec2 right = direction(-std::lerp(particle.startSpin, particle.endSpin, progress)) *
                       (std::lerp(particle.startSize, particle.endSize, progress) / 2);
    const Vec2 up = turnedLeft(right);
    return {{middle - right - up, color, {0, 1}},
            {middle + right - up, color, {1, 1}},
            {middle - right + up, color, {0, 0}},
            {middle + right + up, color, {1, 0}}};
}

} // namespace ax
