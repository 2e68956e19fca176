#include "game/UI/Popups/ActionsPopup/ConnectionLostPopup.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"

namespace tuckaway {

void ConnectionLostPopup::Describe(Fields& fields)
{
    fields("_okBtn", _okBtn);
}

void ConnectionLostPopup::OnCreated()
{
    _okBtn->Clicked.Forward(this, OnClose);
}

TUCKAWAY_COMPONENT(ConnectionLostPopup);

}  // namespace tuckaway
