/*
 * Plays a short message as one tween sequence over a node and its canvas group. Reset is the
 * resting state, with the node off and transparent, and ShowAsyncAt starts from there or cuts into
 * a run that is still playing. The distance and durations come from the described fields.
 */
#include "game/UI/Popups/ShopPopup/CanvasGroupSplasher.h"

#include "engine/scene/Authoring.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace tuckaway {

void CanvasGroupSplasher::Describe(Fields& fields)
{
    fields("targetPopup", _targetPopup);
    fields("canvasGroup", _canvasGroup);
    fields("movementDistanceY", _movementDistanceY);
    fields("movementDurationY", _movementDurationY);
    fields("fadeTime", _fadeTime);
}

void CanvasGroupSplasher::ShowAsyncAt()
{
    // The old sequence must go before the position is put back, or it would keep moving the same
    // node.
    _splash.Kill();
    _targetPopup->SetLocalPosition({});
    _targetPopup->SetActive(true);
    // The rise is joined to the fade-in, and the fade-out is appended after them. The node stays
    // active at the end, merely transparent, until Reset.
    _splash = Sequence(*this)
                  .Append(TweenFade(*_canvasGroup, 1, _fadeTime).SetEase(Ease::OutSine))
                  .Join(TweenLocalMoveY(*_targetPopup, _movementDistanceY, _movementDurationY).SetEase(Ease::InOutSine))
                  .Append(TweenFade(*_canvasGroup, 0, _fadeTime).SetEase(Ease::InSine));
}

void CanvasGroupSplasher::Reset()
{
    _splash.Kill();
    _targetPopup->SetActive(false);
    _canvasGroup->SetAlpha(0);
}

void CanvasGroupSplasher::Test()
{
    Reset();
    ShowAsyncAt();
}

TUCKAWAY_COMPONENT(CanvasGroupSplasher);

}  // namespace tuckaway
