/*
 * Uses every cell of the grid as a day, placed once at creation, and writes the time left as a
 * clock.
 */
#include "game/UI/Popups/DailyQuest/DailyQuestPanelCalendar.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tuckaway {

void DailyQuestPanelCalendar::Describe(Fields& fields)
{
    DailyQuestDayGrid::Describe(fields);
    fields("_closeBtn", _closeBtn);
    fields("_timeNextDayTxt", _timeNextDayTxt);
}

void DailyQuestPanelCalendar::OnCreated()
{
    DailyQuestDayGrid::OnCreated();
    PlaceDays(0, CellCount());
    _closeBtn->Clicked.Forward(this, OnClose);
}

void DailyQuestPanelCalendar::UpdateTimer(TimeSpan left)
{
    // Each part is padded to two digits, so 5 minutes and 7 seconds read 00:05:07.
    _timeNextDayTxt->SetText(fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds()));
}

TUCKAWAY_COMPONENT(DailyQuestPanelCalendar);

}  // namespace tuckaway
