#pragma once

#include "engine/core/Event.h"
#include "game/Configs/DailyQuestConfig.h"
#include "game/Infrastructure/Advertising/RewardedAdRequest.h"
#include "game/UI/Framework/PopupPanel.h"

#include <array>
#include <functional>

namespace tuckaway {

class Button;
class CanvasGroup;
class CollectableItemsConfig;
class DailyQuestModel;
class GameConfiguration;
class Image;
class Text;

/// The end of a daily task: won, or out of time with one chance of more for an advert. It also announces the gems that
/// an old calendar was turned into. The model has paid all that it shows.
class DailyQuestRewardsPanel final : public PopupPanel {
public:
    DailyQuestRewardsPanel(IPopupAnimatable& popupAnimatable, DailyQuestModel& dailyQuestModel,
                           CollectableItemsConfig& collectableItemsConfig, IAdsSystem& adsSystem,
                           GameConfiguration& gameConfig);

    void Describe(Fields& fields) override;

    /// `taskItemId` is a `CollectableItemType`. `callback` gives a failed task more time.
    void Init(bool win, bool transfer, int completeDays, const std::vector<DailyQuestReward>& dailyQuestRewards,
              int taskItemId, int rewardDay, const std::string& completeCountTxt, std::function<void()> callback);

    Event<> OnClose;

private:
    struct RewardSlot {
        Ref<Node> icon;
        Ref<Text> text;
    };

    void OnCreated() override;

    void ShowWin(int count, int completeDays, bool hasRewards);
    void ShowRewards(const std::vector<DailyQuestReward>& rewards);
    void PrepareButtons();
    void OnGetRewardsBtnClick();
    Task<> ShowAds();
    void OnAdResult(bool rewarded);

    DailyQuestModel& _dailyQuestModel;
    const CollectableItemsConfig& _collectableItemsConfig;
    const GameConfiguration& _gameConfig;
    RewardedAdRequest _addTimeAd;

    Ref<Node> _winSceen;
    Ref<Node> _failSceen;
    Ref<Button> _getRewardsBtn;
    Ref<Button> _missOutBtn;
    Ref<CanvasGroup> _missOutBtnCanvasGroup;
    Ref<Button> _continueBtn;
    Ref<Button> _addSecBtn;
    Ref<Text> _completeTasksCountTxt;
    Ref<Text> _rewardBtnTxt;
    Ref<Text> _failDescriptionTxt;
    Ref<Image> _orderCardFindIcon;
    Ref<Node> _orderCardFindIconContainer;
    Ref<Image> _orderCardFailFindIcon;
    /// Stands in for the task's item.
    Ref<Node> _transferNotice;
    /// By `CurrencyDataType`.
    std::array<RewardSlot, 5> _rewardSlots;

    /// The day that the calendar opens on, negative when it paid nothing.
    int _rewardDay = 0;
    bool _adsShowed = false;
    std::function<void()> _adsCallback;
};

}  // namespace tuckaway
