#pragma once

#include "game/Collectables/Kinds/DressedItem.h"

namespace tuckaway {

/// A sitting cat that has a stretch now and then.
class CollectableCat final : public DressedItem {};

}  // namespace tuckaway
