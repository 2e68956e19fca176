/*
 * Shows the number of hints on offer and reports the choice: allow raises OnAllow, cancel raises
 * OnClose. Granting the hints, asking for permission and closing are left to ActionsPanel, which
 * subscribes to both.
 */
#include "game/UI/Popups/ActionsPopup/PushNotificationsPopup.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tuckaway {

void PushNotificationsPopup::Describe(Fields& fields)
{
    fields("_allowBtn", _allowBtn);
    fields("_cancelBtn", _cancelBtn);
    fields("_countTxt", _countTxt);
}

void PushNotificationsPopup::Show(int count)
{
    _countTxt->SetNumber(count);
    Open();
}

void PushNotificationsPopup::OnCreated()
{
    _allowBtn->Clicked.Forward(this, OnAllow);
    _cancelBtn->Clicked.Forward(this, OnClose);
}

TUCKAWAY_COMPONENT(PushNotificationsPopup);

}  // namespace tuckaway
