#pragma once

#include "game/Collectables/Kinds/DressedItem.h"

namespace tuckaway {

/// A songbird that hops and pecks.
class CollectableBird final : public DressedItem {};

}  // namespace tuckaway
