#pragma once

#include "game/Collectables/Kinds/PulsingItem.h"

namespace tuckaway {

/// One of the things that a resident orders.
class CollectableItemCommon final : public PulsingItem {};

}  // namespace tuckaway
