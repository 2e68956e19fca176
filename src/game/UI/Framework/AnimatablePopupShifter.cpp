/*
 * Moves a popup about the resting place that `Show` records and `Hide` relies on. With that place
 * at x 500, it enters from 700 and leaves towards 300.
 */
#include "game/UI/Framework/AnimatablePopupShifter.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace tuckaway {

void AnimatablePopupShifter::Show(Node& target)
{
    if (_hiding.IsActive()) {
        // The popup is away from its place in mid-hide, so the recorded origin is kept.
        _hiding.Kill();
    } else {
        _origin = target.Position();
    }
    target.SetPosition(_origin + _shift);
    TweenMove(target, _origin, OnShowDuration).SetEase(Ease::OutBack);
}

void AnimatablePopupShifter::Hide(Node& target, std::function<void()> callback)
{
    _hiding.Kill();
    _hiding = TweenMove(target, _origin - _shift, OnHideDuration).SetEase(Ease::InSine);
    _hiding.OnComplete(&target, [&target, origin = _origin, callback = std::move(callback)] {
        // Back at rest before the callback, so the next `Show` records the right origin.
        target.SetPosition(origin);
        if (callback) {
            callback();
        }
    });
}

}  // namespace tuckaway
