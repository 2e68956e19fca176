/*
 * Shows one reward with its amount and its state, and reports a press together with the `_vip`
 * flag given to `Init`.
 */
#include "game/UI/Popups/Tournaments/TournamentRewardSlot.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tuckaway {

void TournamentRewardSlot::Describe(Fields& fields)
{
    RewardIcon::Describe(fields);
    fields("_rewardCount", _rewardCount);
    fields("_rewardObject", _rewardObject);
    fields("_getBtn", _getBtn);
    fields("_getBtnObject", _getBtnObject);
    fields("_gottenSticker", _gottenSticker);
}

void TournamentRewardSlot::Init(CurrencyDataType rewardType, int count, bool vip)
{
    _vip = vip;
    PrepareIcon(rewardType);
    _rewardCount->SetNumber(count);
    // A count of 0 means that the step has no reward in this row.
    _rewardObject->SetActive(count > 0);
}

void TournamentRewardSlot::UpdateCard(bool canGet, bool gotten)
{
    _getBtnObject->SetActive(canGet);
    // An offer wins over the sticker; with neither flag set, both are hidden.
    _gottenSticker->SetActive(!canGet && gotten);
}

void TournamentRewardSlot::OnCreated()
{
    // The flag is read at the press, so wiring before `Init` works.
    _getBtn->Clicked.Subscribe(this, [this] { OnGetClick.Raise(_vip); });
}

TUCKAWAY_COMPONENT(TournamentRewardSlot);

}  // namespace tuckaway
