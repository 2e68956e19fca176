/*
 * Passes a press of the OK button on as `OnOk`, and leaves hiding the page to the listener.
 */
#include "game/UI/Popups/Tournaments/TournamentPanelInfo.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"

namespace tuckaway {

void TournamentPanelInfo::Describe(Fields& fields)
{
    fields("_okBtn", _okBtn);
}

void TournamentPanelInfo::OnCreated()
{
    _okBtn->Clicked.Forward(this, OnOk);
}

TUCKAWAY_COMPONENT(TournamentPanelInfo);

}  // namespace tuckaway
