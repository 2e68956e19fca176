#pragma once

#include "engine/core/Enum.h"

namespace tuckaway {

/// The way into the town. All but `None` are rooms of the house that only old saves know.
TUCKAWAY_ENUM(EntranceTargetId, None, Floor1, Floor2, Floor3, Attic, Greenhouse, Gym);

}  // namespace tuckaway
