#pragma once

#include "game/Configs/CSVPopulableAsset.h"
#include "game/Core/CurrencyDataType.h"

#include <string>
#include <vector>

namespace tuckaway {

class Fields;

struct DailyQuestReward {
    CurrencyDataType Type = CurrencyDataType::Gems;
    int Count = 0;

    void Describe(Fields& fields);
};

/// A milestone of the month.
struct DailyQuestRewards {
    /// The number of completed days that reaches it.
    int DayId = 0;
    std::vector<DailyQuestReward> Rewards;

    void Describe(Fields& fields);
};

/// The count and the time hold for the first season.
struct DailyTask {
    int DayId = 0;
    /// A `CollectableItemType`.
    int ItemId = 0;
    int Count = 0;
    /// The title is the text of "UI/" and this.
    std::string Name;
    /// Seconds.
    int DefaultTime = 0;

    void Describe(Fields& fields);
};

/// The tasks and the rewards of the daily calendar.
class DailyQuestConfig final : public CSVPopulableAsset {
public:
    DailyQuestConfig() = default;
    DailyQuestConfig(std::vector<DailyQuestRewards> rewards, std::vector<DailyTask> tasks, std::vector<int> searchTimes,
                     std::vector<int> itemsCount, int energyCost, int startLevel);

    void Describe(Fields& fields);

    const std::vector<DailyQuestRewards>& Rewards() const { return _rewards; }
    const std::vector<DailyTask>& Tasks() const { return _tasks; }
    /// The seconds that seasons after the first draw from.
    const std::vector<int>& SearchTimes() const { return _searchTimes; }
    /// The counts that seasons after the first rotate through.
    const std::vector<int>& ItemsCount() const { return _itemsCount; }
    int EnergyCost() const { return _energyCost; }
    int StartLevel() const { return _startLevel; }

    const DailyTask* GetDailyTask(int dayId) const;
    /// The milestone that exactly `daysId` completed days reach. The last one always takes the whole month.
    /// `index` becomes its position from 1, or 0 when there is none.
    const DailyQuestRewards* GetDailyReward(int daysId, int monthDayCount, int& index) const;
    int GetCompletedChallenges(int dayId) const;
    /// Moves the last milestone to the end of a month of this length, for the rest of the run.
    void SetFinalMilestoneDay(int monthDayCount);

private:
    std::vector<DailyQuestRewards> _rewards;
    std::vector<DailyTask> _tasks;
    std::vector<int> _searchTimes;
    std::vector<int> _itemsCount;
    int _energyCost = 0;
    int _startLevel = 0;
};

}  // namespace tuckaway
