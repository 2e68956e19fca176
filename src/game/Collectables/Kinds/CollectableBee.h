#pragma once

#include "game/Collectables/Kinds/FlyingItem.h"

namespace tuckaway {

/// Faces either way, and its path is mirrored with it.
class CollectableBee final : public FlyingItem {
private:
    void ChooseLook(const ItemSetup& setup) override;
};

}  // namespace tuckaway
