/*
 * Passes its two buttons on as events: exit goes to OnExit, which ActionsPanel answers by
 * quitting, and cancel goes to OnClose.
 */
#include "game/UI/Popups/ActionsPopup/ExitPopup.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"

namespace tuckaway {

void ExitPopup::Describe(Fields& fields)
{
    fields("_exitBtn", _exitBtn);
    fields("_cancelBtn", _cancelBtn);
}

void ExitPopup::OnCreated()
{
    _exitBtn->Clicked.Forward(this, OnExit);
    _cancelBtn->Clicked.Forward(this, OnClose);
}

TUCKAWAY_COMPONENT(ExitPopup);

}  // namespace tuckaway
