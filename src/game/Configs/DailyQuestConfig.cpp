/*
 * Holds the tasks and milestone rewards of the daily calendar, and tells which milestones a number
 * of days reaches. For the last milestone GetDailyReward uses the month length it is given, while
 * GetCompletedChallenges goes by the stored DayId, so SetFinalMilestoneDay has to run first for
 * the two to agree.
 */
#include "game/Configs/DailyQuestConfig.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "game/Configs/Lookup.h"

namespace tuckaway {

void DailyQuestReward::Describe(Fields& fields)
{
    fields("Type", Type);
    fields("Count", Count);
}

void DailyQuestRewards::Describe(Fields& fields)
{
    fields("DayId", DayId);
    fields("Rewards", Rewards);
}

void DailyTask::Describe(Fields& fields)
{
    fields("DayId", DayId);
    fields("ItemId", ItemId);
    fields("Count", Count);
    fields("Name", Name);
    fields("DefaultTime", DefaultTime);
}

void DailyQuestConfig::Describe(Fields& fields)
{
    fields("_rewards", _rewards);
    fields("_tasks", _tasks);
    fields("_searchTimes", _searchTimes);
    fields("_itemsCount", _itemsCount);
    fields("_energyCost", _energyCost);
    fields("_startLevel", _startLevel);
}

DailyQuestConfig::DailyQuestConfig(std::vector<DailyQuestRewards> rewards, std::vector<DailyTask> tasks,
                                   std::vector<int> searchTimes, std::vector<int> itemsCount, int energyCost,
                                   int startLevel)
    : _rewards(std::move(rewards)), _tasks(std::move(tasks)), _searchTimes(std::move(searchTimes)),
      _itemsCount(std::move(itemsCount)), _energyCost(energyCost), _startLevel(startLevel)
{}

const DailyTask* DailyQuestConfig::GetDailyTask(int dayId) const
{
    const DailyTask* task = FindFirst(_tasks, &DailyTask::DayId, dayId);
    if (!task) {
        Log::Error("ERROR TRY GET DAILY TASK CONFIG FOR ID {}", dayId);
    }
    return task;
}

// With milestones at 7, 14, 21 and 28 and a month of 30 days, 14 gives the second row and index 2,
// 30 gives the fourth and index 4, and 28 gives null and index 0.
const DailyQuestRewards* DailyQuestConfig::GetDailyReward(int daysId, int monthDayCount, int& index) const
{
    index = 0;
    for (const DailyQuestRewards& milestone : _rewards) {
        ++index;
        // The last row is known by its DayId, not its position, so no other row may share that
        // value.
        const bool isFinal = milestone.DayId == _rewards.back().DayId;
        if (daysId == (isFinal ? monthDayCount : milestone.DayId)) {
            return &milestone;
        }
    }
    index = 0;
    return nullptr;
}

// With rows at 7, 14 and 21, a dayId of 15 gives 2.
int DailyQuestConfig::GetCompletedChallenges(int dayId) const
{
    return static_cast<int>(
        std::ranges::count_if(_rewards, [dayId](const DailyQuestRewards& row) { return row.DayId <= dayId; }));
}

void DailyQuestConfig::SetFinalMilestoneDay(int monthDayCount)
{
    // Calling back() on an empty vector is undefined.
    if (!_rewards.empty()) {
        _rewards.back().DayId = monthDayCount;
    }
}

}  // namespace tuckaway
