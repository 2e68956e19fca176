#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/Progression/DailyQuests/DailyQuestData.h"

#include <span>

namespace tuckaway {

class DailyQuestPanelCalendarDayIcon;

/// Cells that stand for the days of a season, one of them chosen. Which cell is which day is for a subclass to say.
class DailyQuestDayGrid : public Component {
public:
    void Describe(Fields& fields) override;

    /// Day 1 comes first.
    void Init(std::span<const DailyQuestDayState> states);
    /// Moves the blinking frame.
    void SetCurrentDay(int dayId);
    void Show() { GetNode().SetActive(true); }
    void Hide() { GetNode().SetActive(false); }

    Event<int, DailyQuestDayState> OnDayClick;

protected:
    void OnCreated() override;
    /// Leaves `blanks` cells empty, makes the next ones the days, and leaves the rest empty too.
    void PlaceDays(int blanks, int days);
    int CellCount() const { return static_cast<int>(_dailyQuestPanelCalendarDay.size()); }

private:
    std::vector<Ref<DailyQuestPanelCalendarDayIcon>> _dailyQuestPanelCalendarDay;
    std::vector<Ref<DailyQuestPanelCalendarDayIcon>> _currentdailyQuestPanelCalendarDay;
    Ref<DailyQuestPanelCalendarDayIcon> _currentDay;
};

}  // namespace tuckaway
