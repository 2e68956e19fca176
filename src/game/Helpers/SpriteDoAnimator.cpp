/*
 * Runs a move and a fade side by side as two tweens on one sprite, timed to end together.
 */
#include "game/Helpers/SpriteDoAnimator.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Authoring.h"
#include "engine/tween/Tweens.h"

namespace tuckaway {

void SpriteDoAnimator::Animate(float duration, float delay, float distance)
{
    MoveUp(duration, delay, distance);
    // With a duration of 0.8 and a delay of 0.1 the fade waits 0.6 + 0.1 = 0.7 and lasts 0.2, so
    // both end at 0.9.
    FadeOut(duration * DurationModifier, duration * DelayModifier + delay, 0);
}

void SpriteDoAnimator::MoveUp(float duration, float delay, float distance)
{
    // The end height is worked out now, not when the delay is over.
    TweenMoveY(GetNode(), GetNode().Position().y + distance, duration).SetDelay(delay).SetEase(Ease::InBack);
}

void SpriteDoAnimator::FadeOut(float duration, float delay, float endValue)
{
    TweenFade(*_sprite, endValue, duration).SetDelay(delay).SetEase(Ease::InSine);
}

void SpriteDoAnimator::Reset()
{
    _sprite->SetAlpha(1);
}

void SpriteDoAnimator::OnCreated()
{
    _sprite = GetNode().Get<SpriteRenderer>();
}

TUCKAWAY_COMPONENT(SpriteDoAnimator);

}  // namespace tuckaway
