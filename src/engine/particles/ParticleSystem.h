#pragma once

#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Renderer.h"

namespace tuckaway {

/// Particles in the world. They vanish when it is disabled.
class ParticleSystem final : public Renderer, public ParticleEmitter {
public:
    explicit ParticleSystem(Stage& stage);

    void Describe(Fields& fields) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void LateUpdate() override;
    void Draw(DrawList& list, const Matrix& worldToScreen) const override;
};

}  // namespace tuckaway
