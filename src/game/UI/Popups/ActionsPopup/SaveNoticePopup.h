#pragma once

#include "game/UI/Popups/ActionsPopup/NoticePopup.h"

namespace tuckaway {

/// Tells the player that the saved game lost some progress, or that it cannot be saved at present. The game goes on
/// either way, so the one answer closes it.
class SaveNoticePopup final : public NoticePopup {
public:
    using NoticePopup::NoticePopup;
};

}  // namespace tuckaway
