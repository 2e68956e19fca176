/*
 * Tells buy handlers which catalogue an item id belongs to.
 */
#pragma once

#include "engine/core/Enum.h"

namespace tuckaway {

TUCKAWAY_ENUM(ShopItemType, SimpleBooster = 6, EnergyItem = 8);

}  // namespace tuckaway
