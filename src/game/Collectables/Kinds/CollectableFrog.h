#pragma once

#include "engine/render/Gradient.h"
#include "game/Collectables/Kinds/TimedItem.h"

namespace tuckaway {

/// Its skin, belly and eyes are white in the art, and each take a colour of their own.
class CollectableFrog final : public TimedItem {
public:
    void Describe(Fields& fields) override;

private:
    void ChooseLook(const ItemSetup& setup) override;
    static void Paint(const std::vector<Ref<SpriteRenderer>>& parts, const Gradient& gradient);

    Ref<Node> root;
    std::vector<Ref<SpriteRenderer>> skinParts;
    std::vector<Ref<SpriteRenderer>> bellyParts;
    std::vector<Ref<SpriteRenderer>> eyeWhites;
    Gradient skinGradient;
    Gradient bellyGradient;
    Gradient eyesGradient;
};

}  // namespace tuckaway
