/*
 * Passes the button's clicks on as OnExitClick, and leaves the mark to its owner.
 */
#include "game/UI/Popups/HUD/ExitBtn.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"

namespace tuckaway {

void ExitBtn::Describe(Fields& fields)
{
    fields("_btn", _btn);
    fields("_mark", _mark);
}

void ExitBtn::OnCreated()
{
    _btn->Clicked.Forward(this, OnExitClick);
}

TUCKAWAY_COMPONENT(ExitBtn);

}  // namespace tuckaway
