#pragma once

#include "engine/container/Container.h"
#include "engine/core/Event.h"
#include "game/Configs/TournamentsConfig.h"
#include "game/Core/ShopPurchaseData.h"
#include "game/Progression/Tournaments/TournamentsData.h"
#include "platform/AnalyticsParameters.h"

namespace tuckaway {

class AnalyticsService;
class INotificationService;
class PlayerInfo;
class TimeService;

/// The recurring timed events, in which event items found in any level climb a ladder of steps. Each step pays a normal
/// and a premium reward, and what is left unclaimed at the end is paid when the player confirms the finish.
///
/// The next tournament does not wait for that confirmation, and its start forfeits those rewards.
class TournamentsModel final : public Object, public ITickable, public IDisposable {
public:
    TournamentsModel(TournamentsConfig& tournamentsConfig, PlayerInfo& playerInfo, TimeService& timeService,
                     INotificationService& notifications, AnalyticsService& analytics);

    /// Throws a `DataError`, with nothing adopted, for a record that cannot be played on.
    void SetFromSave(TournamentsData data);
    const TournamentsData& GetSaveData() const { return _data; }

    void Init();
    void Tick() override;
    void Dispose() override;

    const TournamentConfig& Config() const { return _config; }
    int StepCount() const { return static_cast<int>(_config.RewardConfigs.size()); }
    bool IsUnlocked() const;
    bool IsActive() const { return _data.Active; }
    bool IsNotFinished() const { return _data.NotFinished; }
    bool IsFirstOpened() const { return _data.FirstOpened; }
    void SetFirstOpened();
    /// What `TimeUpdated` said last.
    TimeSpan LastTime() const { return _lastTime; }

    /// The `CollectableItemType` to find.
    int GetItemId() const;
    /// Draws how many event items a new order holds.
    int GetOrderDefaultItemsCount() const;
    /// Draws how many a level may place now.
    int GetAvailableItemsCount() const;
    /// `searchId` names the level, for analytics.
    void CollectItem(int count, const std::string& searchId);
    int CollectedItems() const { return _data.ItemsCollect; }

    int GetCompleteStepCount() const { return _completeStepCount; }
    /// `remainder` becomes the items toward the next step, or those of the last step once all are reached.
    int GetCompleteStepCount(int& remainder) const;
    bool AllComplete() const { return _completeStepCount >= StepCount(); }
    /// The items that the step being worked on needs, and the kind of its premium reward.
    int GetNextRewardCount(CurrencyDataType& rewardType) const;

    /// Claims the next reward of a row; steps count from 1. It is for the cards to check that the step is reached.
    bool CollectReward(int rewardId, bool isVip);
    int CollectedRewardChainId() const { return _data.CollectedRewardChainId; }
    int CollectedVipRewardChainId() const { return _data.CollectedVipRewardChainId; }
    /// The badge. It can be negative between a confirmed finish and the next start.
    int UntakenRewardsCount() const;
    bool AllRewardsTaken() const;
    /// Confirms the finish, and pays what was reached but not claimed, one line for each kind.
    std::vector<ShopPurchaseData> GetFinishRewards();

    /// `eventlevel` adds the number of steps reached.
    void SendAnalytics(const std::string& eventId, const AnalyticsParameters& addParameters = {},
                       bool eventlevel = false);

    /// For debugging: they move the last start and the last end a day back.
    void AddTestDay();
    void AddEndTestDay();

    /// With `needSave`, which is always true.
    Event<bool> Changed;
    /// Every second: what is left of the running tournament, or of the wait for the next.
    Event<TimeSpan> TimeUpdated;
    /// With `important`: true for a start, a finish or a claim.
    Event<bool> InfoChanged;

private:
    void CheckActivationAndTime();
    void CheckActivation();
    void CheckTime();
    void Start(DateTime now);
    void Finish(DateTime now);
    bool RecountSteps();
    TimeSpan TimeLeft() const;
    void UpdateCountdown();
    void OnNotificationsRecreated();
    void RaiseChange(bool important);

    const TournamentConfig& _config;
    PlayerInfo& _playerInfo;
    TimeService& _timeService;
    INotificationService& _notifications;
    AnalyticsService& _analytics;

    TournamentsData _data;
    TimeSpan _lastTime;
    float _secondsSinceCheck = 0;
    int _completeStepCount = 0;
    int _completeStepCountRemainder = 0;
    bool _needAddPush = false;
    bool _initialized = false;
};

}  // namespace tuckaway
