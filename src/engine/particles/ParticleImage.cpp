/*
 * Runs the shared emitter as a widget, stepping it in `LateUpdate` by the frame's time.
 */
#include "engine/particles/ParticleImage.h"

#include "engine/core/Clock.h"
#include "engine/scene/Authoring.h"

namespace tuckaway {

void ParticleImage::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    DescribeEmitter(fields);
}

void ParticleImage::Draw(DrawList& list, const WidgetState& state)
{
    // The widgets' world is the screen already, so nothing is left for the second matrix to do.
    DrawParticles(list, state.toScreen, Matrix{}, 1, GetColor() * state.tint);
}

void ParticleImage::OnEnabled()
{
    if (PlaysWhenEnabled()) {
        Play();
    }
}

void ParticleImage::LateUpdate()
{
    Simulate(GetNode(), Clock::DeltaTime());
}

TUCKAWAY_COMPONENT(ParticleImage);

}  // namespace tuckaway
