#include "game/UI/Popups/ActionsPopup/SaveNoticePopup.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"

namespace tuckaway {

void SaveNoticePopup::Describe(Fields& fields)
{
    fields("_okBtn", _okBtn);
}

void SaveNoticePopup::OnCreated()
{
    _okBtn->Clicked.Forward(this, OnClose);
}

TUCKAWAY_COMPONENT(SaveNoticePopup);

}  // namespace tuckaway
