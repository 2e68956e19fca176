#pragma once

#include "game/Collectables/CollectableItem.h"

namespace tuckaway {

/// A sweet that turns into another now and then.
class CollectableSweet final : public CollectableItem {
public:
    void Change();

    void Describe(Fields& fields) override;

private:
    void ChooseLook(const ItemSetup&) override { Change(); }
    void OnMark(const std::string& name, float argument) override;

    Ref<SpriteRenderer> sweet;
    std::vector<Sprite> sweetSprites;
    float maxAngle = 0;
};

}  // namespace tuckaway
