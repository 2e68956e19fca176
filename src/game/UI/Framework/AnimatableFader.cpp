/*
 * Drives a canvas and its group together: the canvas is enabled before the fade in and disabled
 * only once the fade out has finished.
 */
#include "game/UI/Framework/AnimatableFader.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace tuckaway {

AnimatableFader::AnimatableFader(Canvas& canvas, CanvasGroup& canvasGroup) : _canvas(canvas), _canvasGroup(canvasGroup)
{
    canvas.SetEnabled(false);
    SetAlpha(0);
}

void AnimatableFader::Show()
{
    // A hide still running would otherwise disable the canvas when it completes, just after this
    // show enabled it.
    KillTweens(*_canvasGroup);
    SetAlpha(0);
    _canvas->SetEnabled(true);
    TweenFade(*_canvasGroup, FadeValue, Duration).SetEase(Ease::Linear);
}

void AnimatableFader::Hide()
{
    SetAlpha(FadeValue);
    TweenFade(*_canvasGroup, 0, Duration).SetEase(Ease::Linear).OnComplete(_canvas.Get(), [canvas = _canvas] {
        canvas->SetEnabled(false);
    });
}

void AnimatableFader::SetAlpha(float alpha)
{
    _canvasGroup->SetAlpha(alpha);
}

}  // namespace tuckaway
