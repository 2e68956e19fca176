/*
 * Lists the fields under which the calendar and its days are saved, with the day records nested in
 * the calendar's block.
 */
#include "game/Progression/DailyQuests/DailyQuestData.h"

#include "engine/data/Fields.h"
#include "game/Core/SaveChecks.h"

namespace tuckaway {

void DailyQuestTaskShuffle::Describe(Fields& fields)
{
    fields("Id", Id);
    fields("Complete", Complete);
    fields("ConfigDayId", ConfigDayId);
    SavedNumber(fields, "Time", Time);
    SavedNumber(fields, "TryCount", TryCount);
    fields("AdsUnlocked", AdsUnlocked);
    fields("LevelId", LevelId);
    fields("EventItemsCount", EventItemsCount);
}

void DailyQuestsSaveData::Describe(Fields& fields)
{
    SavedNumber(fields, "StartedCount", StartedCount);
    fields("StartDateTime", StartDateTime);
    fields("UserStartDateTimeSpan", UserStartDateTimeSpan);
    // A local that is dropped on return: it keeps the field in the block, but a value read into it
    // goes nowhere.
    Value daysComplete;
    fields("DaysComplete", daysComplete);
    fields("TasksShuffle", TasksShuffle);
    fields("DayRewardTaken", DayRewardTaken);
    SavedNumber(fields, "CheatDaysCount", CheatDaysCount, "saved debt");
    // The spelling is part of the save format; correcting it would lose the flag in existing
    // saves.
    fields("TransferedToNewCallendar", TransferedToNewCallendar);
    fields("Bought", Bought);
}

}  // namespace tuckaway
