/*
 * Lists the boosters, with `Compas` spelled unlike `CurrencyDataType::Compass`.
 */
#pragma once

#include "engine/core/Enum.h"

namespace tuckaway {

TUCKAWAY_ENUM(BoosterType, Hint, Compas, Magnet);

}  // namespace tuckaway
