#include "game/Progression/DailyQuests/DailyQuestData.h"

#include "engine/data/Fields.h"

namespace tuckaway {

void DailyQuestTaskShuffle::Describe(Fields& fields)
{
    fields("Id", Id);
    fields("Complete", Complete);
    fields("ConfigDayId", ConfigDayId);
    fields("Time", Time);
    fields("TryCount", TryCount);
    fields("AdsUnlocked", AdsUnlocked);
    fields("LevelId", LevelId);
    fields("EventItemsCount", EventItemsCount);
}

void DailyQuestsSaveData::Describe(Fields& fields)
{
    fields("StartedCount", StartedCount);
    fields("StartDateTime", StartDateTime);
    fields("UserStartDateTimeSpan", UserStartDateTimeSpan);
    Value daysComplete;
    fields("DaysComplete", daysComplete);
    fields("TasksShuffle", TasksShuffle);
    fields("DayRewardTaken", DayRewardTaken);
    fields("CheatDaysCount", CheatDaysCount);
    fields("TransferedToNewCallendar", TransferedToNewCallendar);
    fields("Bought", Bought);
}

}  // namespace tuckaway
