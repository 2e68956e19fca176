/*
 * Lays out a month by working out how many cells come before its first day.
 */
#include "game/UI/Popups/DailyQuest/DailyQuestPanelCalendarNew.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Text.h"

namespace tuckaway {
namespace {

constexpr int DaysInWeek = 7;
constexpr int Monday = 1;

}  // namespace

void DailyQuestPanelCalendarNew::Describe(Fields& fields)
{
    DailyQuestDayGrid::Describe(fields);
    fields("_monthTxt", _monthTxt);
}

void DailyQuestPanelCalendarNew::PrepareCalendar(DateTime time)
{
    const int firstWeekday = DateTime(time.Year(), time.Month(), 1).DayOfWeek();
    // A first weekday of 3 gives (3 - 1 + 7) % 7 = 2 blanks, and 0 gives 6. Without the added 7, 0
    // would give a negative remainder.
    PlaceDays((firstWeekday - Monday + DaysInWeek) % DaysInWeek, DateTime::DaysInMonth(time.Year(), time.Month()));
    _monthTxt->SetKey(fmt::format("UI/Daily_Calendar_Month{}", time.Month()));
}

TUCKAWAY_COMPONENT(DailyQuestPanelCalendarNew);

}  // namespace tuckaway
