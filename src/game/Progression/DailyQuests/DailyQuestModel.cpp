/*
 * Runs a season of daily quests that covers one calendar month, from dealing the tasks to paying
 * the milestones. `SetFromSave` checks and repairs the saved calendar; `Init`, once the network
 * time is known, starts a first season if there is none and launches the loop that follows the day
 * and the month. `StartTask` leads to an advert or to `Play`, which takes the energy and keeps the
 * day in `_currentTask`, and `TaskComplete` marks the day and pays. `_currentTask` shares
 * ownership of its record, so a running level keeps it when a new season replaces the calendar.
 */
#include "game/Progression/DailyQuests/DailyQuestModel.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Waits.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Configs/InterstitialPolicy.h"
#include "game/Configs/PlayerConfigTown.h"
#include "game/Core/SaveChecks.h"
#include "game/Infrastructure/Analytics/AnalyticsService.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "game/Infrastructure/TimeService/TimeService.h"
#include "game/Progression/Orders/OrdersModel.h"
#include "game/Progression/PayReward.h"

#include <algorithm>

namespace tuckaway {
namespace {

constexpr int FeatureItemId = -1;
// Stands for the level being left; `SendAnalitycs` replaces it with the number of the current
// task's day.
constexpr int LeftLevelDayId = -1;
constexpr int GemsPerOldMilestone = 100;
constexpr std::size_t LongestMonth = 31;

using Tasks = std::vector<const DailyTask*>;

// Numbers months without a gap at the new year: December 2024 gives 24300 and January 2025 gives
// 24301.
int MonthNumber(DateTime date)
{
    return date.Year() * 12 + date.Month();
}

std::string LevelName(const DailyQuestTaskShuffle& day)
{
    return fmt::format("daily_{}", day.Id);
}

// Turns a missing task into an exception, so that callers can use the reference without a test.
const DailyTask& RequireTask(const DailyQuestConfig& config, int configDayId)
{
    const DailyTask* task = config.GetDailyTask(configDayId);
    if (!task) {
        throw std::out_of_range(fmt::format("there is no daily task {}", configDayId));
    }
    return *task;
}

/// Deals the tasks in rounds that hold each kind of item once, so that neighbouring days rarely ask for the same.
Tasks ShuffleKindsApart(Tasks remaining)
{
    Tasks dealt;
    while (!remaining.empty()) {
        Tasks round;
        Tasks later;
        // The first remaining task always enters the round, so the outer loop ends and
        // `round.front()` exists. Kinds A, A, B give a round of A and B, then a round with the
        // second A.
        for (const DailyTask* task : remaining) {
            const bool kindIsDealt = std::ranges::count(round, task->ItemId, &DailyTask::ItemId) > 0;
            (kindIsDealt ? later : round).push_back(task);
        }
        Random::Shuffle(round);
        // A kind occurs once per round, so reversing a round of two or more puts a different kind
        // first: after an A, the round A, C, B becomes B, C, A. A round of one can't be helped and
        // may repeat the kind.
        if (!dealt.empty() && dealt.back()->ItemId == round.front()->ItemId) {
            std::ranges::reverse(round);
        }
        dealt.insert(dealt.end(), round.begin(), round.end());
        remaining = std::move(later);
    }
    return dealt;
}

void Check(const DailyQuestData& data)
{
    if (!data.TransferedToNewCallendar) {
        // An old calendar is only counted: it is replaced before any of its days can be played.
        return;
    }
    RequireInSave(data.TasksShuffle.size() <= LongestMonth, "TasksShuffle", "is longer than a month");
    int dayId = 0;
    for (const auto& day : data.TasksShuffle) {
        // Days must be numbered 1, 2, 3 and so on without gaps: the ids 1, 2, 4 fail at the third,
        // where 3 is expected.
        RequireInSave(day->Id == ++dayId, "Id", "is out of order");
        // A day that is still to be played has time on it.
        RequireInSave(day->Complete || day->Time >= 1, "Time", "is out of range");
    }
}

/// A day whose task the tables no longer have takes the task of its own number, and keeps how far it was played.
void ReplaceLostTasks(DailyQuestData& data, const DailyQuestConfig& config)
{
    if (!data.TransferedToNewCallendar) {
        return;
    }
    // A calendar with days can't be repaired from an empty table. The check also makes sure that
    // `front()` below has an element.
    RequireInSave(data.TasksShuffle.empty() || !config.Tasks().empty(), "ConfigDayId", "names no task");
    const auto exists = [&](int dayId) { return std::ranges::count(config.Tasks(), dayId, &DailyTask::DayId) > 0; };
    for (const auto& day : data.TasksShuffle) {
        if (!exists(day->ConfigDayId)) {
            // If day 12 names a lost task, it takes task 12, or the first one in the table when
            // there is no task 12 either.
            const int replacement = exists(day->Id) ? day->Id : config.Tasks().front().DayId;
            Log::Error("Day {} of the saved calendar names daily task {}, which does not exist; it takes task {}",
                       day->Id, day->ConfigDayId, replacement);
            day->ConfigDayId = replacement;
        }
    }
}

}  // namespace

DailyQuestModel::DailyQuestModel(DailyQuestConfig& config, GameConfiguration& gameConfiguration,
                                 PlayerConfigTown& playerConfig, PlayerInfo& playerInfo, OrdersModel& ordersModel,
                                 TimeService& timeService, IAdsSystem& adsSystem, AnalyticsService& analytics)
    : _config(config), _gameConfiguration(gameConfiguration), _playerConfig(playerConfig), _playerInfo(playerInfo),
      _ordersModel(ordersModel), _timeService(timeService), _analytics(analytics), _clockCheck(timeService, adsSystem),
      _unlockAd(adsSystem, AdsType::DailyQuest)
{}

// The task tables must be loaded before this is called, because lost tasks are looked up in them.
// The running data is replaced only after both steps.
void DailyQuestModel::SetFromSave(DailyQuestsSaveData data)
{
    Check(data);
    ReplaceLostTasks(data, _config);
    _data = std::move(data);
}

void DailyQuestModel::Init()
{
    // May be called repeatedly until the network time is known. After the first success it does
    // nothing, so only one calendar loop is started.
    if (_initialized || !_timeService.Initialized()) {
        return;
    }
    if (_data.StartedCount == 0) {
        _data.TransferedToNewCallendar = true;
        StartSeason(false);
    }
    _initialized = true;
    _calendarLoop = RunCalendar();
}

int DailyQuestModel::CheckTransfer()
{
    if (_data.TransferedToNewCallendar) {
        return 0;
    }
    // Set before anything is paid, so that a second call returns 0 and doesn't pay again.
    _data.TransferedToNewCallendar = true;
    if (_data.StartedCount == 0) {
        StartSeason(false);
        return 0;
    }
    // The completed days have to be counted before `StartSeason` clears the old calendar. Three
    // completed challenges bring 300 gems.
    const int gems = GemsPerOldMilestone * _config.GetCompletedChallenges(GetCompletedDaysCount());
    if (gems > 0) {
        _playerInfo.AddGems(gems, "daily_quest", "transfer", true);
    }
    // The days up to today come unlocked in the converted calendar: on the 10th, days 1 to 10 can
    // be played without an advert.
    StartSeason(true);
    Changed.Raise(true);
    return gems;
}

bool DailyQuestModel::IsUnlocked() const
{
    return _playerInfo.CurrentPlayerLevel() >= _config.StartLevel() || _ordersModel.MigratedDailyUnlocked();
}

bool DailyQuestModel::Bought() const
{
    return _data.Bought || _ordersModel.MigratedDailyUnlocked();
}

bool DailyQuestModel::Buy()
{
    // Ownership is tested first, so no coins are taken for a feature the player already has.
    if (Bought() || !_playerInfo.TakeCoins(_gameConfiguration.DailyFeaturePrice(), FeatureItemId)) {
        return false;
    }
    _data.Bought = true;
    Changed.Raise(true);
    return true;
}

DateTime DailyQuestModel::GetUserTime() const
{
    // The offset is measured at the start of a season and then kept, so changing the device's
    // clock later doesn't move the calendar.
    return _timeService.UtcNow() + _data.UserStartDateTimeSpan;
}

int DailyQuestModel::GetMonthDaysCount() const
{
    const DateTime now = GetUserTime();
    return DateTime::DaysInMonth(now.Year(), now.Month());
}

TimeSpan DailyQuestModel::GetCurrentDayTimeSpan() const
{
    return _timeService.UtcNow() - _data.StartDateTime;
}

int DailyQuestModel::Today() const
{
    // Added days can't leave the month: the 30th plus 5 gives 31 in a month of 31 days.
    return std::clamp(GetUserTime().Day() + _data.CheatDaysCount, 1, GetMonthDaysCount());
}

Task<> DailyQuestModel::RunCalendar()
{
    _currentDay = Today();
    int seasonMonth = MonthNumber(_data.StartDateTime + _data.UserStartDateTimeSpan);
    while (true) {
        // A new season measures the device's offset again, which can change the month once more.
        while (MonthNumber(GetUserTime()) != seasonMonth) {
            // Stored before `StartSeason`, which can shift the user's time with its new offset.
            // The loop then compares the shifted month with this one.
            seasonMonth = MonthNumber(GetUserTime());
            StartSeason(false);
        }
        // `StartSeason` has already set `_currentDay` and raised `InfoChanged`, so a new season
        // isn't announced a second time here.
        if (const int today = Today(); today != _currentDay) {
            _currentDay = today;
            InfoChanged.Raise();
        }
        const auto today = Find(_currentDay);
        TimeUpdated.Raise(today && today->Complete, TimeSpan::FromDays(_currentDay) - GetCurrentDayTimeSpan());
        co_await Delay(1);
    }
}

// Replaces the calendar with one for the current month. The first season deals the tasks in day
// order with their default times; later ones shuffle them and draw each time at random.
// `afterTransfer` opens the days up to today.
void DailyQuestModel::StartSeason(bool afterTransfer)
{
    AddToCount(_data.StartedCount, 1);
    const bool isFirst = _data.StartedCount == 1;
    _data.StartDateTime = _timeService.UtcNow();
    // The difference between the device's local time and the network time: a device two hours
    // ahead of UTC whose clock runs 5 minutes fast gives 2 hours 5 minutes.
    _data.UserStartDateTimeSpan = Clock::DeviceUtcNow() + Clock::DeviceUtcOffset() - _data.StartDateTime;
    _data.DayRewardTaken.clear();
    _data.CheatDaysCount = 0;
    // Has to follow the lines above, because `Today` reads the offset and the added days that they
    // reset.
    _currentDay = Today();

    Tasks tasks;
    for (int dayId = 1, lastDayId = GetMonthDaysCount(); dayId <= lastDayId; ++dayId) {
        // Each day number of the month needs a task: a month of 30 days needs tasks 1 to 30, and a
        // missing one throws.
        tasks.push_back(&RequireTask(_config, dayId));
    }
    _data.TasksShuffle.clear();
    for (const DailyTask* task : isFirst ? tasks : ShuffleKindsApart(tasks)) {
        // Days are numbered by position, as `Check` demands of a save, while `ConfigDayId` keeps
        // the task that was dealt. After a shuffle, day 1 may play task 17.
        const int dayId = GetDaysCount() + 1;
        _data.TasksShuffle.push_back(std::make_shared<DailyQuestTaskShuffle>(
            DailyQuestTaskShuffle{.Id = dayId,
                                  .ConfigDayId = task->DayId,
                                  .Time = isFirst ? task->DefaultTime : Random::Element(_config.SearchTimes()),
                                  .AdsUnlocked = afterTransfer && dayId <= _currentDay}));
    }

    // The events come after the calendar is filled, so that listeners see the new season as a
    // whole.
    Changed.Raise(true);
    InfoChanged.Raise();
    NewSeasonStarted.Raise();
    SendAnalitycs("daily_initiated");
}

std::vector<DailyQuestDayState> DailyQuestModel::GetDaysStates() const
{
    std::vector<DailyQuestDayState> states;
    for (const auto& day : _data.TasksShuffle) {
        states.push_back(StateOf(*day));
    }
    return states;
}

// Completion outranks the date, and the date outranks the unlock. With day 10 as today, an
// unfinished day 10 is `Current` and day 11 `Future` even if unlocked; the flag matters only for
// days 1 to 9.
DailyQuestDayState DailyQuestModel::StateOf(const DailyQuestTaskShuffle& day) const
{
    if (day.Complete) {
        return DailyQuestDayState::Complete;
    }
    if (day.Id >= _currentDay) {
        return day.Id == _currentDay ? DailyQuestDayState::Current : DailyQuestDayState::Future;
    }
    return day.AdsUnlocked ? DailyQuestDayState::AdsUnlocked : DailyQuestDayState::Locked;
}

int DailyQuestModel::GetCompletedDaysCount() const
{
    return static_cast<int>(std::ranges::count(_data.TasksShuffle, true, &DailyQuestTaskShuffle::Complete));
}

int DailyQuestModel::CountUncompletedDays(int lastDayId) const
{
    return static_cast<int>(std::ranges::count_if(
        _data.TasksShuffle, [lastDayId](const auto& day) { return day->Id <= lastDayId && !day->Complete; }));
}

// Not const, because the first look at a day picks its location. A number outside the season gives
// null.
std::shared_ptr<const DailyQuestTaskShuffle> DailyQuestModel::GetDayDailyQuestTaskShuffle(int dayId)
{
    const auto day = Find(dayId);
    if (day) {
        EnsureLocation(*day);
    }
    return day;
}

void DailyQuestModel::EnsureLocation(DailyQuestTaskShuffle& day)
{
    // The location is drawn once, from those open at the player's level at that moment, and is
    // then kept with the day.
    if (day.LevelId == LevelId::None) {
        const std::vector<LevelId> open = _playerConfig.GetLevelIdsByPLayerLevel(_ordersModel.GetPlayerLevel());
        day.LevelId = Random::Element(open);
        Changed.Raise(true);
    }
}

const DailyTask& DailyQuestModel::GetDailyTask(int dayId) const
{
    if (const auto day = Find(dayId)) {
        return TaskOf(*day);
    }
    // A level of day 31 can still be running when a shorter month begins.
    if (_currentTask && _currentTask->Id == dayId) {
        return TaskOf(*_currentTask);
    }
    throw std::out_of_range(fmt::format("the season has no day {}", dayId));
}

int DailyQuestModel::GetDailyTaskPreparedCount(const DailyTask& task) const
{
    if (_data.StartedCount == 1) {
        return task.Count;
    }
    const std::vector<int>& counts = _config.ItemsCount();
    // Later seasons rotate through the configured counts. With 4 counts, season 2 and task 5 give
    // 7 % 4 = 3, the last entry, and season 3 gives the first. The list must not be empty, since
    // its size is the divisor.
    return counts.at((_data.StartedCount + task.DayId) % counts.size());
}

void DailyQuestModel::StartTask(int dayId, bool unlock)
{
    const auto day = Find(dayId);
    if (!day || day->Complete) {
        return;
    }
    // Unlocking only opens the day. After the advert the player has to start it once more to reach
    // `Play`.
    if (unlock) {
        day->AdsUnlocked = true;
        Changed.Raise(true);
        Unlocked.Raise(dayId);
    } else if (dayId != _currentDay && !day->AdsUnlocked) {
        UnlockForAdvert(dayId);
    } else {
        Play(day);
    }
}

void DailyQuestModel::UnlockForAdvert(int dayId)
{
    // Captures the day's number instead of its record, so that `StartTask` looks it up in the
    // calendar that is current when the advert ends.
    _unlockAd.Show([this, dayId](bool rewarded) {
        if (rewarded) {
            SendAnalitycs("daily_unlock", dayId);
            StartTask(dayId, true);
        }
    });
}

void DailyQuestModel::Play(const std::shared_ptr<DailyQuestTaskShuffle>& day)
{
    const std::string dayText = std::to_string(day->Id);
    // Energy is taken before the day is touched, so a refusal leaves the try count and the
    // location as they were.
    if (!_playerInfo.TakeEnergy(static_cast<float>(_config.EnergyCost()), "daily", dayText)) {
        _analytics.SendMobileEvent("out_of_energy", {{"daily_challenge", dayText}});
        NoEnoughtCurrency.Raise(CurrencyType::Energy);
        return;
    }
    // The location must be settled before `LevelId` is passed on below.
    EnsureLocation(*day);
    // A day that was started stays open: if it is lost on the 10th, it can be retried on the 11th
    // without an advert.
    day->AdsUnlocked = true;
    AddToCount(day->TryCount, 1);
    Changed.Raise(true);

    // Set before `TaskStarted` is raised, so that listeners can already ask for the current task.
    _currentTask = day;
    _playerInfo.SetCurrentGameLevel(day->LevelId, _playerConfig.GetSubLocationMaxByLocationLevelId(day->LevelId),
                                    LevelType::Daily);
    if (InterstitialPolicy(_gameConfiguration).Allows(InterstitialTiming::BeforeLevel, _ordersModel.CompletedCount())) {
        _playerInfo.SetCanTryInterstitalAds(true);
    }
    TaskStarted.Raise();
    SendAnalitycs("daily_started", day->Id);
    _analytics.OnLevelStartEvent({{"level_name", LevelName(*day)},
                                  {"level_type", "daily"},
                                  {"energy_price", _config.EnergyCost()},
                                  {"client_name", "hero"},
                                  {"login_action", "daily_card"}});
}

std::vector<DailyQuestReward> DailyQuestModel::TaskComplete(int dayId)
{
    const auto day = Find(dayId);
    // A day that is already complete pays nothing again.
    if (!day || day->Complete) {
        return {};
    }
    day->Complete = true;
    // Counted after the flag is set, so that this day is included in the milestone.
    std::vector<DailyQuestReward> rewards = TakeMilestone(GetCompletedDaysCount());
    Changed.Raise(true);
    _analytics.AddCounter(AnalyticsSaveDataType::DailyCompleteCount);
    return rewards;
}

std::vector<DailyQuestReward> DailyQuestModel::TakeMilestone(int completedDays)
{
    int rowNumber = 0;
    // The milestone depends on the number of completed days and the length of the month. Without
    // one for this number, nothing is paid or recorded.
    const DailyQuestRewards* milestone = _config.GetDailyReward(completedDays, GetMonthDaysCount(), rowNumber);
    if (!milestone) {
        return {};
    }
    const std::string daysText = std::to_string(completedDays);
    for (const DailyQuestReward& reward : milestone->Rewards) {
        PayReward(_playerInfo, {reward.Type, reward.Count}, "daily_quest", daysText);
    }
    _data.DayRewardTaken.push_back(completedDays);
    SendAnalitycs("daily_reward", 0, rowNumber);
    Changed.Raise(true);
    return milestone->Rewards;
}

// A day or reward number of 0 leaves that parameter out. On leaving day 12, -1 is passed: the
// level's finish event goes out first, then this event with day 12. With no current task, the
// number is sent as given.
void DailyQuestModel::SendAnalitycs(const std::string& eventId, int dayId, int rewardId)
{
    if (dayId == LeftLevelDayId && _currentTask) {
        SendLevelFinish("leave");
    }
    AnalyticsParameters parameters{{"sequence", _data.StartedCount}};
    if (dayId != 0) {
        parameters.Set("day_num", dayId < 0 && _currentTask ? _currentTask->Id : dayId);
    }
    if (rewardId != 0) {
        parameters.Set("reward_num", rewardId);
    }
    _analytics.SendMobileEvent(eventId, std::move(parameters));
}

void DailyQuestModel::SendFinishChallengeAnalitycs(const std::string& eventId, bool result)
{
    // The gems of a converted calendar are shown on the same result panel, with no level behind them.
    if (!_currentTask) {
        return;
    }
    _analytics.SendMobileEvent(eventId, {{"result", result ? "success" : "fail"},
                                         {"sequence", _data.StartedCount},
                                         {"day_num", _currentTask->Id},
                                         {"item_id", GetCurrentDailyTask().ItemId}});
    SendLevelFinish(result ? "win" : "lose");
}

void DailyQuestModel::SendLevelFinish(std::string_view result)
{
    _analytics.OnLevelFinishEvent(
        {{"level_name", LevelName(CurrentRecord())}, {"level_type", "daily"}, {"result", result}});
}

// Gives null for a number that the season lacks, such as 31 in a month of 30 days. The shared
// pointer keeps the record alive even if the calendar is replaced meanwhile.
std::shared_ptr<DailyQuestTaskShuffle> DailyQuestModel::Find(int dayId) const
{
    const auto found = std::ranges::find(_data.TasksShuffle, dayId, &DailyQuestTaskShuffle::Id);
    return found != _data.TasksShuffle.end() ? *found : nullptr;
}

const DailyQuestTaskShuffle& DailyQuestModel::CurrentRecord() const
{
    // The analytics methods test `_currentTask` before they get here; other callers get an
    // exception if no day has been played yet.
    if (!_currentTask) {
        throw std::logic_error("no daily task has been started");
    }
    return *_currentTask;
}

const DailyTask& DailyQuestModel::TaskOf(const DailyQuestTaskShuffle& day) const
{
    return RequireTask(_config, day.ConfigDayId);
}

}  // namespace tuckaway
