#pragma once

#include "engine/core/Enum.h"

namespace tuckaway {

/// What the counters of the HUD count.
TUCKAWAY_ENUM(CurrencyType, Coins, Gems, Energy);

}  // namespace tuckaway
