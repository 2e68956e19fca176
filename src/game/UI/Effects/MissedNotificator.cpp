/*
 * Puts one mark at a point at full alpha, fades it out over the time given to `Init`, then
 * switches its node off.
 */
#include "game/UI/Effects/MissedNotificator.h"

#include "engine/scene/Authoring.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace tuckaway {

void MissedNotificator::Init(float duration)
{
    _duration = duration;
    GetNode().SetActive(false);
}

void MissedNotificator::Show(Vec2 position)
{
    // The old fade must end before the node is switched on below, or its completion could hide the
    // new mark.
    _tween.Kill(true);
    GetNode().SetPosition(position);
    _canvasGroup->SetAlpha(1);
    GetNode().SetActive(true);
    _tween = TweenFade(*_canvasGroup, 0, _duration).OnComplete(this, [this] { GetNode().SetActive(false); });
}

void MissedNotificator::OnCreated()
{
    _canvasGroup = GetNode().Get<CanvasGroup>();
}

TUCKAWAY_COMPONENT(MissedNotificator);

}  // namespace tuckaway
