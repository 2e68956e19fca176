#pragma once

#include "game/Collectables/Kinds/DressedItem.h"

namespace tuckaway {

/// An umbrella that folds and springs open again.
class CollectableUmbrella final : public DressedItem {};

}  // namespace tuckaway
