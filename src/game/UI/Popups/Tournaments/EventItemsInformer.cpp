/*
 * Runs a toast through one tween sequence: in to the show point, an optional celebration, a pause,
 * then back out and off. `Init` resets the toast, fills in the progress and starts the slide,
 * while `Show` only replays the slide. Both work on `_sequence`, which is killed before a restart
 * so that two runs do not move the same target.
 */
#include "game/UI/Popups/Tournaments/EventItemsInformer.h"

#include "engine/scene/Authoring.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/UI/Popups/Tournaments/TournamentProgress.h"

namespace tuckaway {

void EventItemsInformer::Describe(Fields& fields)
{
    fields("_hidePoint", _hidePoint);
    fields("_showPoint", _showPoint);
    fields("_popupTarget", _popupTarget);
    fields("_moveTime", _moveTime);
    fields("_showTime", _showTime);
    fields("_canvas", _canvas);
    fields("_tournamentProgress", _tournamentProgress);
}

void EventItemsInformer::Init(int collectedCount, int needCount, Sprite itemSprite, CurrencyDataType rewardType)
{
    Clear();
    _tournamentProgress->Init(itemSprite, rewardType, collectedCount, needCount);
    // Only an exact match celebrates: 5 of 5 does, 6 of 5 does not.
    Slide(collectedCount == needCount);
}

void EventItemsInformer::Clear()
{
    _sequence.Kill();
    _popupTarget->SetPosition(_hidePoint->Position());
    // A kill in mid-pulse can leave the target enlarged, so the scale is reset too.
    _popupTarget->SetLocalScale(1);
}

void EventItemsInformer::OnCreated()
{
    GetNode().SetActive(false);
    Clear();
}

void EventItemsInformer::Slide(bool celebrate)
{
    GetNode().SetActive(true);
    _canvas->SetEnabled(true);
    _sequence.Kill();
    _sequence =
        Sequence(*this).Append(TweenMove(*_popupTarget, _showPoint->Position(), _moveTime).SetEase(Ease::OutBack));
    if (celebrate) {
        // Four yoyo loops go 1, 1.1, 1, 1.1, 1; an odd number would end enlarged.
        _sequence.AppendCallback([this] { _tournamentProgress->PlayParticle(); })
            .Append(TweenScale(*_popupTarget, 1.1f, 0.2f).SetLoops(4, LoopType::Yoyo));
    }
    _sequence.AppendInterval(_showTime)
        .Append(TweenMove(*_popupTarget, _hidePoint->Position(), _moveTime).SetEase(Ease::InBack))
        .AppendCallback([this] { GetNode().SetActive(false); });
}

TUCKAWAY_COMPONENT(EventItemsInformer);

}  // namespace tuckaway
