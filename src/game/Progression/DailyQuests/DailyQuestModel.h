#pragma once

#include "engine/container/Container.h"
#include "engine/core/Event.h"
#include "game/Configs/DailyQuestConfig.h"
#include "game/Core/CurrencyType.h"
#include "game/Infrastructure/Advertising/RewardedAdRequest.h"
#include "game/Progression/ClockCheck.h"
#include "game/Progression/DailyQuests/DailyQuestData.h"

#include <string>
#include <string_view>

namespace tuckaway {

class AnalyticsService;
class GameConfiguration;
class OrdersModel;
class PlayerConfigTown;
class PlayerInfo;

/// The calendar of daily tasks. A season is one month of the player's clock: the network time plus the device's
/// offset as it was when the season began, so that changing the device's date does not turn the pages.
class DailyQuestModel final : public Object, public IDisposable {
public:
    DailyQuestModel(DailyQuestConfig& config, GameConfiguration& gameConfiguration, PlayerConfigTown& playerConfig,
                    PlayerInfo& playerInfo, OrdersModel& ordersModel, TimeService& timeService, IAdsSystem& adsSystem,
                    AnalyticsService& analytics);

    /// Throws a `DataError`, with nothing adopted, for a record that cannot be played on. A day whose task the tables
    /// no longer have takes another, alone.
    void SetFromSave(DailyQuestsSaveData data);
    DailyQuestsSaveData GetSaveData() const { return {_data}; }

    /// Does nothing until the clock is synchronised, so call it again after that.
    void Init();
    bool Initialized() const { return _initialized; }
    void Dispose() override { _calendarLoop.Cancel(); }

    /// Answers one of `ClockCheck`'s constants.
    Task<int> CheckConnect() { return _clockCheck.Run(); }
    /// Converts an old calendar, once. Answers the gems that it paid for the progress in it.
    int CheckTransfer();
    bool IsUnlocked() const;
    bool Bought() const;
    bool Buy();

    DateTime GetUserTime() const;
    int GetMonthDaysCount() const;
    /// Since the season began.
    TimeSpan GetCurrentDayTimeSpan() const;
    int CurrentDay() const { return _currentDay; }
    int GetDaysCount() const { return static_cast<int>(_data.TasksShuffle.size()); }
    std::vector<DailyQuestDayState> GetDaysStates() const;
    int GetCompletedDaysCount() const;
    /// The badge: the open days up to and including today.
    int GetUncompletedDaysCount() const { return CountUncompletedDays(_currentDay); }
    bool IsNewContent() const { return GetUncompletedDaysCount() > 0; }
    bool HasSkippedDays() const { return CountUncompletedDays(_currentDay - 1) > 0; }
    /// Takes effect within a second, and never moves today past the end of the month.
    void AddCheatDay() { ++_data.CheatDaysCount; }

    /// Null when there is no such day. The first call draws the day's location.
    std::shared_ptr<const DailyQuestTaskShuffle> GetDayDailyQuestTaskShuffle(int dayId);
    /// Throws when there is no such day.
    const DailyTask& GetDailyTask(int dayId) const;
    /// How many items the task asks for in this season.
    int GetDailyTaskPreparedCount(const DailyTask& task) const;

    /// With `unlock` it only opens the day. Without, it plays an open day for energy, or asks for the advert that
    /// opens a locked one.
    void StartTask(int dayId, bool unlock);
    /// Answers what the milestone paid, if this day reached one.
    std::vector<DailyQuestReward> TaskComplete(int dayId);

    /// The day that was started last, or null. It stays valid when the season ends during its level.
    std::shared_ptr<const DailyQuestTaskShuffle> CurrentTask() const { return _currentTask; }
    /// These two throw before the first start.
    const DailyTask& GetCurrentDailyTask() const { return TaskOf(CurrentRecord()); }
    int GetCurrentDailyTaskTimeSeconds() const { return CurrentRecord().Time; }

    /// A note that the screens leave for each other: the day to show on returning to the calendar. Not saved.
    int RewardDayIdForUI() const { return _rewardDayIdForUI; }
    void SetRewardDayIdForUI(int dayId) { _rewardDayIdForUI = dayId; }

    /// A zero is left out. A negative `dayId` stands for the current task, and -1 also reports its level as left.
    void SendAnalitycs(const std::string& eventId, int dayId = 0, int rewardId = 0);
    void SendFinishChallengeAnalitycs(const std::string& eventId, bool result);

    /// With `needSave`, which is always true.
    Event<bool> Changed;
    /// Today moved on, or a season began.
    Event<> InfoChanged;
    Event<int> Unlocked;
    Event<> TaskStarted;
    Event<> NewSeasonStarted;
    Event<CurrencyType> NoEnoughtCurrency;
    /// Every second: whether today is complete, and the time to `CurrentDay` days after the season's start.
    Event<bool, TimeSpan> TimeUpdated;

private:
    Task<> RunCalendar();
    int Today() const;
    void StartSeason(bool afterTransfer);
    int CountUncompletedDays(int lastDayId) const;
    DailyQuestDayState StateOf(const DailyQuestTaskShuffle& day) const;

    void EnsureLocation(DailyQuestTaskShuffle& day);
    void UnlockForAdvert(int dayId);
    void Play(const std::shared_ptr<DailyQuestTaskShuffle>& day);
    std::vector<DailyQuestReward> TakeMilestone(int completedDays);
    void SendLevelFinish(std::string_view result);

    std::shared_ptr<DailyQuestTaskShuffle> Find(int dayId) const;
    const DailyQuestTaskShuffle& CurrentRecord() const;
    const DailyTask& TaskOf(const DailyQuestTaskShuffle& day) const;

    const DailyQuestConfig& _config;
    const GameConfiguration& _gameConfiguration;
    const PlayerConfigTown& _playerConfig;
    PlayerInfo& _playerInfo;
    OrdersModel& _ordersModel;
    TimeService& _timeService;
    AnalyticsService& _analytics;
    ClockCheck _clockCheck;
    RewardedAdRequest _unlockAd;

    DailyQuestData _data;
    std::shared_ptr<DailyQuestTaskShuffle> _currentTask;
    Task<> _calendarLoop;
    int _currentDay = 0;
    int _rewardDayIdForUI = 0;
    bool _initialized = false;
};

}  // namespace tuckaway
