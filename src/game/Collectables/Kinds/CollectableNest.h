#pragma once

#include "game/Collectables/Kinds/ActingItem.h"

namespace tuckaway {

class Egg;

/// A nest whose eggs jump. Its animator shows as many of them as its "Number" says, which may be none.
class CollectableNest final : public ActingItem {
public:
    void Jump(float duration);

    void Describe(Fields& fields) override;

private:
    void ChooseLook(const ItemSetup& setup) override;
    void OnMark(const std::string& name, float argument) override;

    Ref<Node> nestTransform;
    std::vector<Ref<Egg>> eggs;
    std::vector<Sprite> eggsSprites;
    Vec2 nestScaleRange{0.9f, 1};
    Vec2 eggScaleRange{0.9f, 1.1f};
    Vec2 jumpPowerRange{0.1f, 0.5f};
    float rotationRange = 90;
};

}  // namespace tuckaway
