/*
 * Scales a popup up from 0.9 wide and 0.8 high to full size, and back down to hide it. It keeps no
 * state between calls.
 */
#include "game/UI/Framework/AnimatablePopupUnroller.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace tuckaway {
namespace {

constexpr Vec2 MinScale{0.9f, 0.8f};

}  // namespace

void AnimatablePopupUnroller::Show(Node& target)
{
    // Also kills a running hide, so its callback cannot close the popup that is opening.
    KillTweens(target);
    target.SetLocalScale(MinScale);
    TweenScale(target, 1, ShowDuration).SetEase(Ease::OutBack);
}

void AnimatablePopupUnroller::Hide(Node& target, std::function<void()> callback)
{
    target.SetLocalScale(1);
    const Tween shrinking = TweenScale(target, MinScale, HideDuration).SetEase(Ease::InBack);
    if (callback) {
        shrinking.OnComplete(&target, std::move(callback));
    }
}

}  // namespace tuckaway
