/*
 * Lists the notifications that the game tells apart, such as `EnergyRestore`.
 */
#pragma once

#include "engine/core/Enum.h"

namespace tuckaway {

TUCKAWAY_ENUM(NotificationType, D1Back, D3Back, D7Back, EnergyRestore, EventStart);

}  // namespace tuckaway
