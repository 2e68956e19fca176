#pragma once

#include "engine/core/Enum.h"

namespace tuckaway {

/// The side features that have a building in the town.
TUCKAWAY_ENUM(FeatureType, None, Daily, Quests, Tournaments);

}  // namespace tuckaway
