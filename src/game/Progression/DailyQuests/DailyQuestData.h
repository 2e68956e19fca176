#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "game/Core/LevelId.h"

#include <memory>
#include <vector>

namespace tuckaway {

class Fields;

/// How the calendar shows a day. `Locked` and `AdsUnlocked` are both in the past.
TUCKAWAY_ENUM(DailyQuestDayState, Current, Complete, Locked, AdsUnlocked, Future);

/// One day of the season.
struct DailyQuestTaskShuffle {
    /// The day of the month.
    int Id = 0;
    bool Complete = false;
    /// The `DailyTask` that it plays.
    int ConfigDayId = 0;
    /// The time limit, in seconds.
    int Time = 0;
    int TryCount = 0;
    /// Playable although it is not today. Starting a day sets this too.
    bool AdsUnlocked = false;
    /// `None` until the day is first shown.
    tuckaway::LevelId LevelId = tuckaway::LevelId::None;
    /// Saved, but not used.
    int EventItemsCount = 0;

    void Describe(Fields& fields);
};

/// The running season, and what outlasts it.
struct DailyQuestData {
    /// How many seasons have begun.
    int StartedCount = 0;
    DateTime StartDateTime;
    /// How far the device's local time was ahead of `StartDateTime`.
    TimeSpan UserStartDateTimeSpan;
    /// Day 1 comes first.
    std::vector<std::shared_ptr<DailyQuestTaskShuffle>> TasksShuffle;
    /// The numbers of completed days at which a milestone was paid.
    std::vector<int> DayRewardTaken;
    int CheatDaysCount = 0;
    /// False in a save from before seasons were calendar months.
    bool TransferedToNewCallendar = false;
    bool Bought = false;
};

/// The save block "DailyQuestData". It has one field more, "DaysComplete", which is always null.
struct DailyQuestsSaveData : DailyQuestData {
    void Describe(Fields& fields);
};

}  // namespace tuckaway
