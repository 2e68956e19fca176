#pragma once

#include "game/UI/Screens.h"

namespace tuckaway {

/// Every screen that `Screens` declares, as `GameUI` and its state machine drive them: `views.Get<HUD>()`.
struct Views final : ViewTable<Screens> {
    using ViewTable::ViewTable;
};

}  // namespace tuckaway
