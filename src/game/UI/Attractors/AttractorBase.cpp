/*
 * Sends a burst of particles from an origin node to a fixed target. Init sets the target and the
 * emitter's shape once and must come before Play, which moves the node to the origin, emits, and
 * hides it when the particles are done.
 */
#include "game/UI/Attractors/AttractorBase.h"

#include "engine/core/Waits.h"
#include "engine/particles/ParticleImage.h"
#include "engine/scene/Authoring.h"

namespace tuckaway {

namespace {

constexpr float ShortestFlight = 0.5f;
constexpr float LongestFlight = 0.7f;

}  // namespace

void AttractorBase::Describe(Fields& fields)
{
    fields("_xpAttractorParticles", _xpAttractorParticles);
    fields("_radius", _radius);
}

void AttractorBase::Init(Node& attractor)
{
    GetNode().SetActive(false);
    _xpAttractorParticles->SetAttractor(attractor);
    _xpAttractorParticles->SetShape(_shape);
    _xpAttractorParticles->SetRadius(_radius);
    _xpAttractorParticles->SetLifetime(ShortestFlight, LongestFlight);
    _xpAttractorParticles->SetEmitOnSurface(true);
}

Task<> AttractorBase::Play(Ref<Node> origin, int particleCount)
{
    // In a coroutine this exception is kept in the task, and a caller meets it on awaiting.
    if (particleCount <= 0 || !origin) {
        throw std::invalid_argument("Play error!");
    }
    GetNode().SetActive(true);
    GetNode().SetPosition(origin->Position());
    _xpAttractorParticles->SetCount(particleCount);
    _xpAttractorParticles->Play();

    // The node stays active until the last particle is gone.
    co_await Until([this] { return !_xpAttractorParticles->IsPlaying(); });
    GetNode().SetActive(false);
}

// Only the concrete kinds are registered, as the base needs a shape from them.
TUCKAWAY_COMPONENT(XpAttractor);
TUCKAWAY_COMPONENT(EnergyAttractor);
TUCKAWAY_COMPONENT(GemsAttractor);

}  // namespace tuckaway
