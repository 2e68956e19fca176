/*
 * Fills in the two actions that `MovableObject` leaves open, using the animator for one and the
 * node's scale for the other.
 */
#include "game/Scenery/Hulks/AnimatedMovable.h"

#include "engine/animation/Animator.h"
#include "engine/core/Waits.h"
#include "engine/scene/Authoring.h"
#include "game/Scenery/Facing.h"

namespace tuckaway {

void AnimatedMovable::Describe(Fields& fields)
{
    fields("_animator", _animator);
}

Task<> AnimatedMovable::Custom(MoverAction action)
{
    _animator->SetTrigger(action.CustomValue);
    co_await tuckaway::Delay(action.CustomDelay);
}

void AnimatedMovable::Turn(const MoverAction& action)
{
    const bool facesLeft = GetNode().LocalScale().x < 0;
    // Mirrors only if the figure faces the other way, so a repeated turn changes nothing: at scale
    // x -1, Left is ignored and Right flips it.
    if (action.Side == (facesLeft ? MoverActionTurnSide::Right : MoverActionTurnSide::Left)) {
        Mirror(GetNode());
    }
}

TUCKAWAY_COMPONENT(AnimatedMovable);

}  // namespace tuckaway
