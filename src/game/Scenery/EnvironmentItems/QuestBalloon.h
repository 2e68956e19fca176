#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace tuckaway {

class SpriteRenderer;

/// Gives a balloon one of several looks when it is made.
class QuestBalloon final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;

    Ref<SpriteRenderer> _renderer;
    std::vector<Sprite> _baloons;
};

}  // namespace tuckaway
