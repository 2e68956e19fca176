/*
 * Helpers with which a vehicle's subclasses dress it for a new crossing and put it back at the
 * start.
 */
#include "game/Scenery/Traffic/Transport.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Authoring.h"

namespace tuckaway {

void Transport::Describe(Fields& fields)
{
    fields("_spriteRenderer", _spriteRenderer);
    fields("_animator", _animator);
}

void Transport::SetOff(Sprite sprite, bool direction)
{
    // A negative x scale mirrors the node, which turns the vehicle to the right.
    GetNode().SetLocalScale({direction ? -1.0f : 1.0f, 1});
    _spriteRenderer->SetSprite(sprite);
    _relativePosition = 0;
}

void Transport::SetAnimated(bool animated)
{
    _animator->SetEnabled(animated);
}

}  // namespace tuckaway
