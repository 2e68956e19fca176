#pragma once

#include "engine/core/Enum.h"

namespace tuckaway {

/// The page that the shop opens on.
TUCKAWAY_ENUM(ShopType, Gems, Boosters, All);

}  // namespace tuckaway
