#pragma once

#include "game/Collectables/Kinds/ChangingItem.h"

namespace tuckaway {

/// A sweet that turns into another now and then.
class CollectableSweet final : public ChangingItem {
public:
    void Change() override;

    void Describe(Fields& fields) override;

private:
    Ref<SpriteRenderer> sweet;
    std::vector<Sprite> sweetSprites;
    float maxAngle = 0;
};

}  // namespace tuckaway
