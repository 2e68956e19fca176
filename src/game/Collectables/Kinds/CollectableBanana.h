#pragma once

#include "game/Collectables/CollectableItem.h"

namespace tuckaway {

/// A banana that turns into another now and then.
class CollectableBanana final : public CollectableItem {
public:
    void Change();

    void Describe(Fields& fields) override;

private:
    void ChooseLook(const ItemSetup&) override { Change(); }
    void OnMark(const std::string& name, float argument) override;

    Ref<Node> root;
    Ref<SpriteRenderer> banana;
    std::vector<Sprite> bananaSprites;
};

}  // namespace tuckaway
