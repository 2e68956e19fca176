#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace tuckaway {

class SpriteRenderer;

/// Picks the look of a mill's sails. An `IQuestRotatable` on the same node turns them.
class Windmill final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;

    std::vector<Ref<SpriteRenderer>> _spriteRenderers;
    std::vector<Sprite> _sprites;
};

}  // namespace tuckaway
