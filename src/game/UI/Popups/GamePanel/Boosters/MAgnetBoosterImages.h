#pragma once

#include "engine/scene/Component.h"

namespace tuckaway {

class Image;
struct CollectablesItemSpritesData;

/// Puts an item's pictures together again as widgets, each at its natural size.
class MAgnetBoosterImages final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const CollectablesItemSpritesData& spriteDatas);

private:
    std::vector<Ref<Image>> _images;
};

}  // namespace tuckaway
