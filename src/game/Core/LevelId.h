#pragma once

#include "engine/core/Enum.h"

namespace tuckaway {

/// The locations. Their scenes bear these names.
TUCKAWAY_ENUM(LevelId, None, Park, Town, Snow, Beach, Market);

}  // namespace tuckaway
