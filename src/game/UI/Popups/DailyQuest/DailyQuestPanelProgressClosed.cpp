/*
 * Passes a tap on the cover's button on as OnClick, leaving the response to whoever subscribes.
 */
#include "game/UI/Popups/DailyQuest/DailyQuestPanelProgressClosed.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"

namespace tuckaway {

void DailyQuestPanelProgressClosed::Describe(Fields& fields)
{
    fields("_button", _button);
}

void DailyQuestPanelProgressClosed::OnCreated()
{
    _button->Clicked.Forward(this, OnClick);
}

TUCKAWAY_COMPONENT(DailyQuestPanelProgressClosed);

}  // namespace tuckaway
