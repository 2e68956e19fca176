/*
 * Joins two reward slots and a progress bar into one step of the chain. `Init` sets what the step
 * pays, `UpdateCard` sets its changing state, and a press in either slot comes out as
 * `SlotOnClick` with the step's number.
 */
#include "game/UI/Popups/Tournaments/TournamentsPanelRewardCard.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Configs/TournamentsConfig.h"
#include "game/UI/Popups/Tournaments/TournamentRewardSlot.h"

namespace tuckaway {

void TournamentsPanelRewardCard::Describe(Fields& fields)
{
    fields("_slot", _slot);
    fields("_vipSlot", _vipSlot);
    fields("_rewardId", _rewardId);
    fields("_rewardComplete", _rewardComplete);
    fields("_rewardNotComplete", _rewardNotComplete);
    fields("_slider", _slider);
}

void TournamentsPanelRewardCard::Init(int id, const TournamentRewardConfig& config)
{
    _id = id;
    _rewardId->SetNumber(id);
    // The last argument comes back with the slot's press and tells the two rows apart.
    _slot->Init(config.RewardType, config.RewardCount, false);
    _vipSlot->Init(config.PremiumRewardType, config.PremiumRewardCount, true);
}

void TournamentsPanelRewardCard::UpdateCard(bool canGet, bool canGetVip, bool gotten, bool gottenVip, float progress)
{
    _slot->UpdateCard(canGet, gotten);
    _vipSlot->UpdateCard(canGetVip, gottenVip);
    _slider->SetValue(progress);
    // Exactly one of the two marks is on. A fill of 0.95 still counts as not complete.
    _rewardComplete->SetActive(progress >= 1);
    _rewardNotComplete->SetActive(progress < 1);
}

void TournamentsPanelRewardCard::OnCreated()
{
    for (const auto& slot : {_slot, _vipSlot}) {
        // `_id` is read at the press, so the number from the latest `Init` is sent.
        slot->OnGetClick.Subscribe(this, [this](bool vip) { SlotOnClick.Raise(_id, vip); });
    }
}

TUCKAWAY_COMPONENT(TournamentsPanelRewardCard);

}  // namespace tuckaway
