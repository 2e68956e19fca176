/*
 * Shows how a daily quest ended, on a win or a fail screen with its rewards, and on a fail offers
 * an advert. Init picks the screen and stores the day that OnGetRewardsBtnClick hands to the model
 * on closing. ShowAds leads to OnAdResult, which runs the callback kept by Init after a rewarded
 * advert and otherwise changes the buttons through PrepareButtons. Init leaves _adsShowed as it
 * is, so a second fail after an advert comes up with the continue button.
 */
#include "game/UI/Popups/RewardsPanels/DailyQuestRewardsPanel.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Configs/CollectableItemsConfig.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Helpers/LocalizationHelper.h"
#include "game/Progression/DailyQuests/DailyQuestModel.h"
#include "game/UI/Popups/RewardsPanels/FadeInLater.h"

namespace tuckaway {
namespace {

/// The fields of each reward slot, by `CurrencyDataType`.
constexpr std::pair<const char*, const char*> SlotFields[] = {
    {"_rewardGemsIcon", "_rewardGemsTxt"},     {"_rewardEnergyIcon", "_rewardEnergyTxt"},
    {"_rewardBulbIcon", "_rewardBulbTxt"},     {"_rewardCompassIcon", "_rewardCompassTxt"},
    {"_rewardMagnetIcon", "_rewardMagnetTxt"},
};

}  // namespace

DailyQuestRewardsPanel::DailyQuestRewardsPanel(IPopupAnimatable& popupAnimatable, DailyQuestModel& dailyQuestModel,
                                               CollectableItemsConfig& collectableItemsConfig, IAdsSystem& adsSystem,
                                               GameConfiguration& gameConfig)
    : PopupPanel(popupAnimatable), _dailyQuestModel(dailyQuestModel), _collectableItemsConfig(collectableItemsConfig),
      _gameConfig(gameConfig), _addTimeAd(adsSystem, AdsType::DailyQuestAddTime)
{}

void DailyQuestRewardsPanel::Describe(Fields& fields)
{
    PopupPanel::Describe(fields);
    fields("_winSceen", _winSceen);
    fields("_failSceen", _failSceen);
    fields("_getRewardsBtn", _getRewardsBtn);
    fields("_missOutBtn", _missOutBtn);
    fields("_missOutBtnCanvasGroup", _missOutBtnCanvasGroup);
    fields("_continueBtn", _continueBtn);
    fields("_addSecBtn", _addSecBtn);
    fields("_completeTasksCountTxt", _completeTasksCountTxt);
    fields("_rewardBtnTxt", _rewardBtnTxt);
    fields("_failDescriptionTxt", _failDescriptionTxt);
    fields("_orderCardFindIcon", _orderCardFindIcon);
    fields("_orderCardFindIconContainer", _orderCardFindIconContainer);
    fields("_orderCardFailFindIcon", _orderCardFailFindIcon);
    fields("_transferNotice", _transferNotice);
    // Names and slots are matched by index, so SlotFields needs an entry for each slot, in the
    // order that ShowRewards uses to look them up.
    for (std::size_t i = 0; i < _rewardSlots.size(); ++i) {
        fields(SlotFields[i].first, _rewardSlots[i].icon);
        fields(SlotFields[i].second, _rewardSlots[i].text);
    }
}

void DailyQuestRewardsPanel::OnCreated()
{
    PopupPanel::OnCreated();
    // These three buttons share one way out, so the stored day reaches the model whichever is
    // tapped.
    for (const auto& button : {_getRewardsBtn, _missOutBtn, _continueBtn}) {
        button->Clicked.Subscribe(this, &DailyQuestRewardsPanel::OnGetRewardsBtnClick);
    }
    _addSecBtn->Clicked.Subscribe(this, &DailyQuestRewardsPanel::ShowAds);
}

void DailyQuestRewardsPanel::Init(bool win, bool transfer, int completeDays,
                                  const std::vector<DailyQuestReward>& dailyQuestRewards, int taskItemId, int rewardDay,
                                  const std::string& completeCountTxt, std::function<void()> callback)
{
    _winSceen->SetActive(win);
    _failSceen->SetActive(!win);
    _orderCardFindIconContainer->SetActive(!transfer);
    _transferNotice->SetActive(transfer);
    ShowRewards(dailyQuestRewards);
    // A transfer shows the count of its first reward and skips the item's picture and the
    // analytics. Its list must not be empty, or at throws.
    if (transfer) {
        _rewardDay = 0;
        ShowWin(dailyQuestRewards.at(0).Count, completeDays, true);
        return;
    }

    // The sign carries whether there was a reward: day 5 is stored as 5 with rewards and as -5
    // without.
    _rewardDay = dailyQuestRewards.empty() ? -rewardDay : rewardDay;
    const Sprite item = _collectableItemsConfig.GetItemSprite(static_cast<CollectableItemType>(taskItemId));
    if (win) {
        _orderCardFindIcon->SetSprite(item);
        ShowWin(completeDays, completeDays, !dailyQuestRewards.empty());
    } else {
        _orderCardFailFindIcon->SetSprite(item);
        _failDescriptionTxt->SetText(
            LocalizationHelper::GetFormattedText("UI/Daily_Reward_FailedDescriptoin", completeCountTxt, true));
        // Kept in a member because OnAdResult calls it after Init has returned.
        _adsCallback = std::move(callback);
        PrepareButtons();
    }
    _dailyQuestModel.SendFinishChallengeAnalitycs("daily_finished", win);
}

void DailyQuestRewardsPanel::ShowWin(int count, int completeDays, bool hasRewards)
{
    LocalizationHelper::TryLocalizeFormatted(_completeTasksCountTxt, "UI/Daily_Reward_CountChallenge",
                                             std::to_string(count));
    LocalizationHelper::TryLocalizeFormatted(_rewardBtnTxt,
                                             hasRewards ? "UI/RewardPanel_GetReward" : "UI/Daily_Reward_Thanks",
                                             std::to_string(completeDays));
}

void DailyQuestRewardsPanel::ShowRewards(const std::vector<DailyQuestReward>& rewards)
{
    // The slots still show the last rewards, so they are all switched off before the new ones are
    // switched on.
    for (const RewardSlot& slot : _rewardSlots) {
        slot.icon->SetActive(false);
    }
    for (const DailyQuestReward& reward : rewards) {
        // A type without a slot makes at throw. Two rewards of one type share a slot, and the
        // later count replaces the earlier: 2 and then 3 reads "x 3", not "x 5".
        const RewardSlot& slot = _rewardSlots.at(static_cast<std::size_t>(reward.Type));
        slot.icon->SetActive(true);
        slot.text->SetText(fmt::format("x {}", reward.Count));
    }
}

void DailyQuestRewardsPanel::PrepareButtons()
{
    _addSecBtn->GetNode().SetActive(!_adsShowed);
    _continueBtn->GetNode().SetActive(_adsShowed);
    // Before an advert this button is hidden and left to FadeInLater with the configured delay.
    // After one, the continue button takes its place.
    _missOutBtn->GetNode().SetActive(false);
    if (!_adsShowed) {
        FadeInLater(*_missOutBtnCanvasGroup, _gameConfig.NoThanksDelay());
    }
}

void DailyQuestRewardsPanel::OnGetRewardsBtnClick()
{
    // The day is set before OnClose is raised, so listeners already find it in the model.
    _dailyQuestModel.SetRewardDayIdForUI(_rewardDay);
    // The next fail can offer an advert again.
    _adsShowed = false;
    OnClose.Raise();
}

Task<> DailyQuestRewardsPanel::ShowAds()
{
    if (!co_await _addTimeAd.Show([this](bool rewarded) { OnAdResult(rewarded); })) {
        // PrepareButtons goes by _adsShowed, so the offer returns if no result has come in, and
        // the continue button shows if one has.
        PrepareButtons();
    }
}

void DailyQuestRewardsPanel::OnAdResult(bool rewarded)
{
    // Set for either result and ahead of PrepareButtons, which would otherwise offer another
    // advert. One that ends without a reward is used up too.
    _adsShowed = true;
    if (!rewarded) {
        PrepareButtons();
        return;
    }
    _dailyQuestModel.SendAnalitycs("daily_proceed", _dailyQuestModel.CurrentDay(),
                                   _dailyQuestModel.GetCurrentDailyTask().ItemId);
    // Calling an empty std::function throws, and Init may have been given one.
    if (_adsCallback) {
        _adsCallback();
    }
}

TUCKAWAY_COMPONENT(DailyQuestRewardsPanel);

}  // namespace tuckaway
