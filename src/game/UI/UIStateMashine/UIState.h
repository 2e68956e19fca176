#pragma once

#include "engine/core/Enum.h"

namespace tuckaway {

/// The screens. `Empty` is none.
TUCKAWAY_ENUM(UIState, LoadingPopup, HUD, GamePanel, OrdersPanel, RewardsPanel, ShopPanel, LevelUpPanel, SettingsPanel,
              ConnectionLost, EnergyPanel, OopsPopup, PurchasePopup, Explainer, DiaryPanel, DailyQuestPanel,
              DailyQuestRewardsPanel, TournamentsPanel, UnlockNewContentPanel, QuestsPanel, DriveQuestRewardsPanel,
              SaveNotice, BuildingPopup = 21, Empty);

}  // namespace tuckaway
