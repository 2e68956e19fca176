#pragma once

#include "game/Collectables/Kinds/TimedItem.h"

namespace tuckaway {

/// A mushroom, with or without a tuft of grass at its foot.
class CollectableMushroom final : public TimedItem {
public:
    void Describe(Fields& fields) override;

private:
    void ChooseLook(const ItemSetup& setup) override;

    Ref<SpriteRenderer> mushroomRenderer;
    Ref<SpriteRenderer> grassRenderer;
    std::vector<Sprite> mushroomsSprites;
    std::vector<Sprite> grassSprites;
    bool showGrass = false;
};

}  // namespace tuckaway
