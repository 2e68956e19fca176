#pragma once

#include "game/UI/Popups/DailyQuest/DailyQuestDayGrid.h"

namespace tuckaway {

class Text;

/// A month as on a wall calendar, its weeks starting on Monday. It needs 37 cells: six blanks and 31 days.
class DailyQuestPanelCalendarNew final : public DailyQuestDayGrid {
public:
    void Describe(Fields& fields) override;

    /// Lays out the month of that moment. The days get their numbers and looks from `Init`.
    void PrepareCalendar(DateTime time);
    /// The month shows no countdown.
    void UpdateTimer(TimeSpan) {}

private:
    Ref<Text> _monthTxt;
};

}  // namespace tuckaway
