/*
 * Hides a canvas group, waits, then switches its node on and starts a fade that runs on after the
 * task has ended.
 */
#include "game/UI/Popups/RewardsPanels/FadeInLater.h"

#include "engine/core/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace tuckaway {
namespace {

constexpr float FadeDuration = 0.5f;

}  // namespace

Task<> FadeInLater(CanvasGroup& group, int milliseconds)
{
    // A fade still running from an earlier call would go on changing the alpha that is zeroed
    // next.
    KillTweens(group);
    group.SetAlpha(0);
    group.GetNode().SetActive(false);
    // The cast comes before the division to keep the fraction: 1500 ms waits 1.5 s, not 1.
    co_await Delay(static_cast<float>(milliseconds) / 1000);
    group.GetNode().SetActive(true);
    TweenFade(group, 1, FadeDuration);
}

}  // namespace tuckaway
