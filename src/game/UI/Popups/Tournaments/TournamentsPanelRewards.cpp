/*
 * Shows the running state of a tournament: a header with name, time and progress above the chain
 * of reward cards. `Init` hands the model and configs on to the cards and has to run before
 * `Show`, which fills the header, refreshes the cards and scrolls to the next reward. Presses of
 * the header buttons go out as events, while a collected reward comes back from the cards and is
 * announced through the informer.
 */
#include "game/UI/Popups/Tournaments/TournamentsPanelRewards.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Configs/CollectableItemsConfig.h"
#include "game/Helpers/LocalizationHelper.h"
#include "game/Progression/Tournaments/TournamentsModel.h"
#include "game/UI/Framework/UiInformer.h"
#include "game/UI/Popups/Tournaments/TournamentPanelRewardCards.h"
#include "game/UI/Popups/Tournaments/TournamentProgress.h"
#include "game/UI/Widgets/TimerText.h"

namespace tuckaway {

void TournamentsPanelRewards::Describe(Fields& fields)
{
    fields("_headerTournamentNameTxt", _headerTournamentNameTxt);
    fields("_headerTournamentInfoBtn", _headerTournamentInfoBtn);
    fields("_headerTournamentRewardsItemImage", _headerTournamentRewardsItemImage);
    fields("_headerTournamentTimeTxt", _headerTournamentTimeTxt);
    fields("_headerTournamentCloseBtn", _headerTournamentCloseBtn);
    fields("_tournamentProgress", _tournamentProgress);
    fields("_rewardCards", _rewardCards);
    fields("_uiInformer", _uiInformer);
}

void TournamentsPanelRewards::Init(TournamentsModel& tournamentsModel,
                                   const CollectableItemsConfig& collectableItemsConfig,
                                   Pool<TournamentsPanelRewardCard>& pool, const TournamentsConfig& tournamentsConfig)
{
    _tournamentsModel = &tournamentsModel;
    _collectableItemsConfig = &collectableItemsConfig;
    _tournamentsConfig = &tournamentsConfig;
    _rewardCards->Init(pool, tournamentsModel, tournamentsConfig);
    // Subscribed after the cards are set up, because `UpdateCards` needs their model and config.
    tournamentsModel.InfoChanged.Subscribe(this, [this] { _rewardCards->UpdateCards(); });
}

void TournamentsPanelRewards::Show()
{
    GetNode().SetActive(true);  // The chain has to be laid out before it can be scrolled.
    PrepareHeader();
    _rewardCards->UpdateCards();
    _rewardCards->ScrollToContent();
}

void TournamentsPanelRewards::PrepareHeader()
{
    // Without an item the icon and the name keep what they had; the time and the progress are
    // still updated.
    if (const CollectableItemConfig* item = Item()) {
        _headerTournamentRewardsItemImage->SetSprite(item->ItemTypeIcon);
        LocalizationHelper::TryLocalize(_headerTournamentNameTxt, "UI/" + item->TournamentNameId);
    }
    _headerTournamentTimeTxt->SetText(TournamentTimeText(_tournamentsModel->LastTime()));
    UpdateSlider();
}

void TournamentsPanelRewards::UpdateSlider()
{
    int remainder = 0;
    // Called for `remainder` alone, the items found since the last whole step.
    _tournamentsModel->GetCompleteStepCount(remainder);
    CurrencyDataType rewardType{};
    const int need = _tournamentsModel->GetNextRewardCount(rewardType);
    const CollectableItemConfig* item = Item();
    // After the last step the bar is shown full, as `need` of `need`; before that, 3 items towards
    // 10 show as 3 of 10. A missing item gives an empty sprite.
    _tournamentProgress->Init(item ? Sprite(item->ItemDefaultIcon) : Sprite(), rewardType,
                              _tournamentsModel->AllComplete() ? need : remainder, need);
}

void TournamentsPanelRewards::OnCreated()
{
    _headerTournamentInfoBtn->Clicked.Forward(this, NeedShowInfo);
    _headerTournamentCloseBtn->Clicked.Forward(this, OnCloseClick);
    _rewardCards->RewardTaken.Subscribe(this, &TournamentsPanelRewards::ShowTakenReward);
}

const CollectableItemConfig* TournamentsPanelRewards::Item() const
{
    // Looked up on every call, so a change of the model's item is picked up at the next refresh.
    return _collectableItemsConfig->GetItem(static_cast<CollectableItemType>(_tournamentsModel->GetItemId()));
}

void TournamentsPanelRewards::ShowTakenReward(int rewardId, bool isVip)
{
    // Steps count from 1 and the list from 0, so step 1 reads element 0.
    const TournamentRewardConfig& step = _tournamentsConfig->GetConfig().RewardConfigs.at(rewardId - 1);
    // Only announces the reward: the cards raise `RewardTaken` after the model has accepted the
    // collection.
    _uiInformer->Init(isVip ? ShopPurchaseData{step.PremiumRewardType, step.PremiumRewardCount}
                            : ShopPurchaseData{step.RewardType, step.RewardCount});
}

TUCKAWAY_COMPONENT(TournamentsPanelRewards);

}  // namespace tuckaway
