#pragma once

#include "game/Collectables/Kinds/ChangingItem.h"

namespace tuckaway {

/// A banana that turns into another now and then.
class CollectableBanana final : public ChangingItem {
public:
    void Change() override;

    void Describe(Fields& fields) override;

private:
    Ref<Node> root;
    Ref<SpriteRenderer> banana;
    std::vector<Sprite> bananaSprites;
};

}  // namespace tuckaway
