/*
 * Registers the component; its behaviour comes entirely from NoticePopup.
 */
#include "game/UI/Popups/ActionsPopup/SaveNoticePopup.h"

#include "engine/scene/Authoring.h"

namespace tuckaway {

TUCKAWAY_COMPONENT(SaveNoticePopup);

}  // namespace tuckaway
