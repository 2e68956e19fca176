#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"

#include <vector>

namespace tuckaway {

class ParticleSystem;
class SpriteDoAnimator;

/// Lets a group of sprites float away, each in its own time.
class SpriteDoAnimatorManager final : public Component {
public:
    static float GetRandomValue(float max);

    void Describe(Fields& fields) override;

    /// With `fast` they are gone at once, and no particles play.
    Task<> AnimateAll(bool fast);
    void PlayVFX();

private:
    Ref<ParticleSystem> _particles;
    std::vector<Ref<SpriteDoAnimator>> _floor2;
    float _durationRange = 0.8f;
    float _delayRange = 0.25f;
    float _distance = 0.5f;
};

}  // namespace tuckaway
