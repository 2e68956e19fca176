#pragma once

#include "game/Collectables/Kinds/PulsingItem.h"

namespace tuckaway {

/// A piece of litter, for the Mayor's order.
class CollectableItemGarbage final : public PulsingItem {
private:
    void ChooseLook(const ItemSetup& setup) override;
};

}  // namespace tuckaway
