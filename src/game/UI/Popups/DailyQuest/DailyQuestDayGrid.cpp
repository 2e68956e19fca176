/*
 * Maps a fixed set of cells to the days of a season and passes their taps on through one event.
 * PlaceDays has to run first: it builds the list of day cells that Init and SetCurrentDay then
 * address by day number.
 */
#include "game/UI/Popups/DailyQuest/DailyQuestDayGrid.h"

#include "engine/scene/Authoring.h"
#include "game/UI/Popups/DailyQuest/DailyQuestPanelCalendarDayIcon.h"

namespace tuckaway {

void DailyQuestDayGrid::Describe(Fields& fields)
{
    fields("_dailyQuestPanelCalendarDay", _dailyQuestPanelCalendarDay);
}

void DailyQuestDayGrid::OnCreated()
{
    for (const auto& cell : _dailyQuestPanelCalendarDay) {
        cell->OnButtonClick.Forward(this, OnDayClick);
    }
}

void DailyQuestDayGrid::PlaceDays(int blanks, int days)
{
    _currentdailyQuestPanelCalendarDay.clear();
    for (int index = 0; index < CellCount(); ++index) {
        const auto& cell = _dailyQuestPanelCalendarDay[index];
        // With 2 blanks and 30 days, cells 2 to 31 are days, so day 1 sits in cell 2.
        const bool isDay = index >= blanks && index < blanks + days;
        cell->ShowContent(isDay);
        if (isDay) {
            _currentdailyQuestPanelCalendarDay.push_back(cell);
        }
    }
}

void DailyQuestDayGrid::Init(std::span<const DailyQuestDayState> states)
{
    // The shorter of the two lists sets the limit, so extra states are ignored and extra cells
    // keep their old look.
    const std::size_t days = std::min(states.size(), _currentdailyQuestPanelCalendarDay.size());
    for (std::size_t index = 0; index < days; ++index) {
        _currentdailyQuestPanelCalendarDay[index]->Init(static_cast<int>(index) + 1, states[index]);
    }
}

void DailyQuestDayGrid::SetCurrentDay(int dayId)
{
    if (_currentDay) {
        _currentDay->HideSelector();
    }
    // Ids start at 1 and the list at 0. An id outside the placed days leaves no cell framed.
    if (dayId >= 1 && dayId <= std::ssize(_currentdailyQuestPanelCalendarDay)) {
        _currentDay = _currentdailyQuestPanelCalendarDay[dayId - 1];
        _currentDay->ShowSelector();
    }
}

}  // namespace tuckaway
