/*
 * Runs the shared emitter as a renderer in the world, passing enabling and disabling on to both
 * bases and stepping the particles in `LateUpdate`.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Clock.h"
#include "engine/render/Stage.h"
#include "engine/scene/Authoring.h"

namespace tuckaway {

ParticleSystem::ParticleSystem(Stage& stage) : Renderer(stage)
{
    // Particles may be anywhere, so each is culled by itself.
    constexpr float Everywhere = 10'000;
    SetLocalBounds(Rect{}.Expanded(Everywhere));
}

void ParticleSystem::Describe(Fields& fields)
{
    Renderer::Describe(fields);
    DescribeEmitter(fields);
}

void ParticleSystem::OnEnabled()
{
    Renderer::OnEnabled();
    if (PlaysWhenEnabled()) {
        Play();
    }
}

void ParticleSystem::OnDisabled()
{
    Renderer::OnDisabled();
    Clear();
}

void ParticleSystem::LateUpdate()
{
    Simulate(GetNode(), Clock::DeltaTime());
}

void ParticleSystem::Draw(DrawList& list, const Matrix& worldToScreen) const
{
    // Sprites are measured in art units, hence the factor: at 100 to a world unit, a sprite 50
    // wide would be drawn half a unit wide.
    DrawParticles(list, GetNode().LocalToWorld(), worldToScreen, 1 / ArtUnitsPerWorldUnit, GetColor());
}

TUCKAWAY_COMPONENT(ParticleSystem);

}  // namespace tuckaway
