/*
 * Turns a click on the single button into OnClose; the popup does not hide itself, its host does.
 */
#include "game/UI/Popups/ActionsPopup/NoticePopup.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"

namespace tuckaway {

void NoticePopup::Describe(Fields& fields)
{
    fields("_okBtn", _okBtn);
}

void NoticePopup::OnCreated()
{
    _okBtn->Clicked.Forward(this, OnClose);
}

}  // namespace tuckaway
