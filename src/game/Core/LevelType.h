#pragma once

#include "engine/core/Enum.h"

namespace tuckaway {

/// The ways in which a location is played.
TUCKAWAY_ENUM(LevelType, Order, Daily, SpecialOrder, Quest);

}  // namespace tuckaway
