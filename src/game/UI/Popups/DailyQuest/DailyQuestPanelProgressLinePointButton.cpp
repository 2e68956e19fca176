/*
 * Passes the button's clicks on as OnEnter from the first frame, so a listener needs no access to
 * the button inside.
 */
#include "game/UI/Popups/DailyQuest/DailyQuestPanelProgressLinePointButton.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"

namespace tuckaway {

void DailyQuestPanelProgressLinePointButton::Describe(Fields& fields)
{
    fields("_button", _button);
}

void DailyQuestPanelProgressLinePointButton::OnFirstFrame()
{
    _button->Clicked.Forward(this, OnEnter);
}

TUCKAWAY_COMPONENT(DailyQuestPanelProgressLinePointButton);

}  // namespace tuckaway
