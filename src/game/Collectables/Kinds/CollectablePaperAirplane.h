#pragma once

#include "game/Collectables/Kinds/DressedItem.h"

namespace tuckaway {

/// A paper aeroplane that loops the loop.
class CollectablePaperAirplane final : public DressedItem {};

}  // namespace tuckaway
