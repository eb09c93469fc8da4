#pragma once

#include "platform/engine/render/ParticleSettings.h"
#include "platform/engine/scene/Node.h"

namespace ax {

/// Emits small pictures from its origin, which fly, turn, change size and colour, and die: sparks, smoke, petals.
/// It starts when it enters the scene.
class ParticleSystemQuad : public Node
{
public:
    /// From the text of a particle file; null when that is empty or damaged.
    static ParticleSystemQuad* createFromPlist(std::string_view text);

    /// Has the node leave its parent when it emits no more and its last particle has died.
    void setAutoRemoveOnFinish(bool removes) { removesItself_ = removes; }
    size_t getParticleCount() const { return particles_.size(); }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& transform) override;

private:
    struct Particle
    {
        float age = 0;
        float life = 0;
        /// Where in the world the emitter stood at the particle's birth.
        Vec2 birthplace;
        Vec2 position;
        Vec2 velocity;
        float radialAcceleration = 0;
        float tangentialAcceleration = 0;
        float startSize = 0, endSize = 0;
        float startSpin = 0, endSpin = 0;
        std::array<float, 4> startColor{}, endColor{};
    };

    explicit ParticleSystemQuad(ParticleSettings settings) : settings_(std::move(settings)) {}

    bool isEmitting() const { return settings_.duration < 0 || elapsed_ < settings_.duration; }
    void emit(float dt);
    Particle newParticle(Vec2 birthplace) const;
    void advance(Particle& particle, float dt) const;
    Quad quadOf(const Particle& particle, Vec2 origin) const;

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    std::vector<Quad> quads_;
    float elapsed_ = 0;
    /// The part of a particle that is left over from the frames so far.
    float owed_ = 0;
    bool removesItself_ = false;
};

} // namespace ax
