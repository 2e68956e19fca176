/*
 * Slides a list of received rewards into view, holds it and slides it out again. `Init` resets any
 * earlier run, lets each row pick its reward from the list, and then starts the motion. The node
 * is active only while this plays.
 */
#include "game/UI/Framework/UiInformer.h"

#include "engine/scene/Authoring.h"
#include "engine/tween/Tweens.h"
#include "game/UI/Framework/ShopInformerItem.h"

namespace tuckaway {

void UiInformer::Describe(Fields& fields)
{
    fields("hidePoint", _hidePoint);
    fields("showPoint", _showPoint);
    fields("popupTarget", _popupTarget);
    fields("moveTime", _moveTime);
    fields("showTime", _showTime);
    fields("_shopInformerItems", _shopInformerItems);
}

void UiInformer::Init(std::span<const ShopPurchaseData> datas)
{
    // `Show` replaces the sequence without stopping the old one, so a run still under way must be
    // killed first.
    Clear();
    for (const auto& row : _shopInformerItems) {
        row->Init(datas);
    }
    Show();
}

void UiInformer::Show()
{
    GetNode().SetActive(true);
    // A move time of 0.5 and a show time of 2 keep the node active for 3 seconds.
    _sequence = Sequence(*this)
                    .Append(TweenMove(*_popupTarget, _showPoint->Position(), _moveTime).SetEase(Ease::OutBack))
                    .AppendInterval(_showTime)
                    .Append(TweenMove(*_popupTarget, _hidePoint->Position(), _moveTime).SetEase(Ease::InBack))
                    .AppendCallback([this] { GetNode().SetActive(false); });
}

void UiInformer::Clear()
{
    _sequence.Kill();
    _popupTarget->SetPosition(_hidePoint->Position());
}

void UiInformer::OnCreated()
{
    GetNode().SetActive(false);
    Clear();
}

TUCKAWAY_COMPONENT(UiInformer);

}  // namespace tuckaway
