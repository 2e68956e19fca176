/*
 * Activates the popup's node first, then hands it to the shared animation.
 */
#include "game/UI/Popups/ActionsPopup/ActionPopup.h"

#include "game/UI/Framework/IPopupAnimatable.h"

namespace tuckaway {

void ActionPopup::Open()
{
    GetNode().SetActive(true);
    _popupAnimatable.Show(GetNode());
}

}  // namespace tuckaway
