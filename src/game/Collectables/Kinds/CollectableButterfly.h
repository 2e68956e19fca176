#pragma once

#include "game/Collectables/Kinds/FlyingItem.h"

namespace tuckaway {

/// Seen from above, so it may head any way. Its wings are white in the art and take any bright colour.
class CollectableButterfly final : public FlyingItem {
public:
    void Describe(Fields& fields) override;

private:
    void ChooseLook(const ItemSetup& setup) override;

    Ref<Node> root;
    std::vector<Ref<SpriteRenderer>> wings;
    std::vector<Sprite> wingSprites;
    float minSaturation = 0;
};

}  // namespace tuckaway
