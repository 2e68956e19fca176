/*
 * Starts the sprites of a group side by side, each with its own random duration and delay, plays
 * the particles once and then waits. The wait is for a length of time worked out here, not for the
 * tweens themselves.
 */
#include "game/Helpers/SpriteDoAnimatorManager.h"

#include "engine/core/Random.h"
#include "engine/core/Waits.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Authoring.h"
#include "game/Helpers/SpriteDoAnimator.h"

namespace tuckaway {

float SpriteDoAnimatorManager::GetRandomValue(float max)
{
    // A range of zero or less switches the randomness off and gives 0.
    return max > 0 ? Random::Range(0.0f, max) : 0;
}

void SpriteDoAnimatorManager::Describe(Fields& fields)
{
    fields.Optional("particles", _particles);
    fields.Optional("floor2", _floor2);
    fields.Optional("durationRange", _durationRange);
    fields.Optional("delayRange", _delayRange);
    fields.Optional("distance", _distance);
}

Task<> SpriteDoAnimatorManager::AnimateAll(bool fast)
{
    if (_floor2.empty()) {
        co_return;
    }
    float longestDuration = 0;
    float longestDelay = 0;
    for (const Ref<SpriteDoAnimator>& animator : _floor2) {
        const float duration = fast ? 0 : GetRandomValue(_durationRange);
        const float delay = fast ? 0 : GetRandomValue(_delayRange);
        animator->Animate(duration, delay, _distance);
        longestDuration = std::max(longestDuration, duration);
        longestDelay = std::max(longestDelay, delay);
    }
    if (!fast) {
        PlayVFX();
    }
    // An upper bound, as the longest delay and duration may belong to different sprites: 0.8 with
    // no delay and 0.2 after 0.25 wait 1.05, though the last ends at 0.8.
    co_await Delay(longestDelay + longestDuration);
}

void SpriteDoAnimatorManager::PlayVFX()
{
    if (_particles) {
        _particles->Play();
    }
}

TUCKAWAY_COMPONENT(SpriteDoAnimatorManager);

}  // namespace tuckaway
