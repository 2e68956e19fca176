/*
 * Lets a nest dress, turn, scale, flip and toss one egg. Scale and flip act on the egg's own node,
 * jumps and turns on the sprite's node, so a jump leaves the mirroring alone.
 */
#include "game/Collectables/Kinds/Egg.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Authoring.h"
#include "engine/tween/Tweens.h"
#include "game/Helpers/Utils.h"

namespace tuckaway {

void Egg::Describe(Fields& fields)
{
    fields("spriteTransform", spriteTransform);
    fields("spriteRenderer", spriteRenderer);
}

void Egg::ChangeSprite(Sprite sprite)
{
    spriteRenderer->SetSprite(sprite);
}

void Egg::Flip()
{
    GetNode().SetLocalScale(Utils::FlipX(GetNode().LocalScale()));
}

void Egg::Jump(float duration, float jumpPower, float rotation)
{
    Node& egg = *spriteTransform;
    KillTweens(egg, true);
    if (duration > 0) {
        TweenValue(egg, 0, 1, duration, [&egg, jumpPower, rest = egg.LocalPosition()](float t) {
            // A parabola that is zero at both ends: with power 0.4 the egg is 0.3 up at t = 0.25
            // and 0.4 up at the middle.
            egg.SetLocalPosition(rest + Vec2{0, 4 * t * (1 - t) * jumpPower});
        }).SetEase(Ease::Linear);
    }
    TweenLocalRotate(egg, rotation, duration);
}

TUCKAWAY_COMPONENT(Egg);

}  // namespace tuckaway
