#pragma once

#include "game/Collectables/CollectableItem.h"

namespace tuckaway {

class TweenPath;

/// A party balloon that drifts about its spot.
class CollectableBalloon final : public CollectableItem {
public:
    void Describe(Fields& fields) override;

private:
    void ChooseLook(const ItemSetup& setup) override;

    Ref<SpriteRenderer> _baloonRenderer;
    Ref<TweenPath> _path;
    std::vector<Sprite> _baloons{};
};

}  // namespace tuckaway
