/*
 * Registers the component; its behaviour comes entirely from NoticePopup.
 */
#include "game/UI/Popups/ActionsPopup/ConnectionLostPopup.h"

#include "engine/scene/Authoring.h"

namespace tuckaway {

TUCKAWAY_COMPONENT(ConnectionLostPopup);

}  // namespace tuckaway
