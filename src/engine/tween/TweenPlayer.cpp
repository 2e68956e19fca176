/*
 * Moves the running tweens on by the frame's time, then drops the ended ones and those that a
 * sequence has taken over.
 */
#include "engine/tween/TweenPlayer.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenState.h"

namespace tuckaway {

void TweenPlayer::Advance()
{
    const float scaled = Clock::DeltaTime();
    const float unscaled = Clock::UnscaledDeltaTime();
    // Those that callbacks add wait for the next frame.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        // Refers to the state, not the list entry, so it stays valid when a callback adds a tween
        // and the list grows.
        TweenState& tween = *_tweens[i];
        if (tween.IsAlive() && !tween.nested && !tween.paused && !tween.IsComplete()) {
            try {
                tween.Advance((tween.unscaled ? unscaled : scaled) * tween.timeScale);
            } catch (const std::exception& error) {
                Log::Error("{}", error.what());
                // A tween that throws is ended alone, and the rest still move.
                tween.killed = true;
            }
        }
    }
    // Removing after the loop keeps its indices steady. Completed tweens without auto-kill stay,
    // ready for a restart.
    std::erase_if(_tweens, [](const auto& tween) { return !tween->IsAlive() || tween->nested; });
}

std::vector<Tween> TweenPlayer::TweensOf(const Object& target) const
{
    std::vector<Tween> found;
    for (const auto& tween : _tweens) {
        if (!tween->nested && tween->Targets(target)) {
            found.emplace_back(tween);
        }
    }
    return found;
}

}  // namespace tuckaway
