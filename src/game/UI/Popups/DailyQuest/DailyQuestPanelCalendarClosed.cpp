/*
 * Adds a mark to the base cover, with a switch of its own.
 */
#include "game/UI/Popups/DailyQuest/DailyQuestPanelCalendarClosed.h"

#include "engine/scene/Authoring.h"

namespace tuckaway {

void DailyQuestPanelCalendarClosed::Describe(Fields& fields)
{
    DailyQuestPanelProgressClosed::Describe(fields);
    fields("_mark", _mark);
}

void DailyQuestPanelCalendarClosed::Show(bool needShow, bool needMark)
{
    DailyQuestPanelProgressClosed::Show(needShow);
    // Set on each call, even when the cover is being hidden, so no earlier mark is carried over.
    _mark->SetActive(needMark);
}

TUCKAWAY_COMPONENT(DailyQuestPanelCalendarClosed);

}  // namespace tuckaway
