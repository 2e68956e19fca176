#pragma once

#include "game/UI/Popups/ActionsPopup/NoticePopup.h"

namespace tuckaway {

/// Says that what the player asked for needs the network.
class ConnectionLostPopup final : public NoticePopup {
public:
    using NoticePopup::NoticePopup;
};

}  // namespace tuckaway
