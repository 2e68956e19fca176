#pragma once

#include "engine/particles/ParticleEmitter.h"
#include "engine/ui/Graphic.h"

namespace tuckaway {

/// Particles among the widgets, in screen units. They vanish when it is disabled.
class ParticleImage final : public Graphic, public ParticleEmitter {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list, const WidgetState& state) override;
    std::optional<Vec2> NaturalSize() const override { return Vec2{}; }

private:
    void OnEnabled() override;
    void OnDisabled() override { Clear(); }
    void LateUpdate() override;
};

}  // namespace tuckaway
