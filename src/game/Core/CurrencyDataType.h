#pragma once

#include "engine/core/Enum.h"

namespace tuckaway {

/// The kind of a reward or a price.
TUCKAWAY_ENUM(CurrencyDataType, Gems, Energy, Bulb, Compass, Magnet);

}  // namespace tuckaway
