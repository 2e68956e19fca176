#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace tuckaway {

class SpriteRenderer;

/// One egg of a nest.
class Egg final : public Component {
public:
    void ChangeSprite(Sprite sprite);
    void Rotate(float value) { spriteTransform->SetLocalRotation(value); }
    void Scale(float value) { GetNode().SetLocalScale(value); }
    void Flip();
    /// It lands where it was, turned to `rotation`. `jumpPower` is the height.
    void Jump(float duration, float jumpPower, float rotation);

    void Describe(Fields& fields) override;

private:
    Ref<Node> spriteTransform;
    Ref<SpriteRenderer> spriteRenderer;
};

}  // namespace tuckaway
