#pragma once

#include "game/Collectables/Kinds/TimedItem.h"

namespace tuckaway {

/// A snail in one of several shells.
class CollectableSnail final : public TimedItem {
public:
    void Describe(Fields& fields) override;

private:
    void ChooseLook(const ItemSetup& setup) override;

    Ref<Node> root;
    Ref<SpriteRenderer> shell;
    std::vector<Sprite> shellSprites;
};

}  // namespace tuckaway
