#pragma once

#include "engine/core/Task.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Component.h"

namespace tuckaway {

class ParticleImage;

/// Flies one kind of reward to one counter. Its node is active only while something is in the air.
class AttractorBase : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Node& attractor);
    /// A burst that begins during another one takes over the emitter, and both end together.
    Task<> Play(Ref<Node> origin, int particleCount);

protected:
    explicit AttractorBase(EmitterShape shape) : _shape(shape) {}

private:
    EmitterShape _shape;
    Ref<ParticleImage> _xpAttractorParticles;
    float _radius = 0;
};

/// Stars, which scatter all round.
class XpAttractor final : public AttractorBase {
public:
    XpAttractor() : AttractorBase(EmitterShape::Circle) {}
};

/// Bolts, in a jet.
class EnergyAttractor final : public AttractorBase {
public:
    EnergyAttractor() : AttractorBase(EmitterShape::Directional) {}
};

/// Gems, in a jet.
class GemsAttractor final : public AttractorBase {
public:
    GemsAttractor() : AttractorBase(EmitterShape::Directional) {}
};

}  // namespace tuckaway
