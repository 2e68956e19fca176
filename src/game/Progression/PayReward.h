#pragma once

#include "game/Core/ShopPurchaseData.h"

#include <string>

namespace tuckaway {

class PlayerInfo;

/// Pays a side feature's reward. Analytics hears the feature as `source` and, for gems and energy, the `detail` too.
/// False, with an error logged, for a kind that there is not.
bool PayReward(PlayerInfo& playerInfo, const ShopPurchaseData& reward, const std::string& source,
               const std::string& detail);

}  // namespace tuckaway
