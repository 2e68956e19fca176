#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace tuckaway {

class SpriteRenderer;

/// Shows one of several pictures, drawn anew each time the scene is made.
class SpriteRandomizer final : public Component {
public:
    void Describe(Fields& fields) override;
    void FlipX();

private:
    void OnCreated() override;

    Ref<SpriteRenderer> _targeRenderer;
    std::vector<Sprite> _sprites;
};

}  // namespace tuckaway
