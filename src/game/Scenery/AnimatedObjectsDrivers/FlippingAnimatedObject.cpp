/*
 * Splits triggers in two: `Flip` mirrors a node, and the others go by name to an animator if there
 * is one.
 */
#include "game/Scenery/AnimatedObjectsDrivers/FlippingAnimatedObject.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Authoring.h"
#include "game/Scenery/Facing.h"

namespace tuckaway {

void FlippingAnimatedObject::Describe(Fields& fields)
{
    fields("flipTransform", _flipTransform);
    fields.Optional("animator", _animator);
}

void FlippingAnimatedObject::Trigger(MovingCharTrigger movingCharacterTrigger)
{
    // `Flip` ends here and does not reach the animator, even when one is set.
    if (movingCharacterTrigger == MovingCharTrigger::Flip) {
        Mirror(*_flipTransform);
    } else if (_animator) {
        _animator->SetTrigger(ToString(movingCharacterTrigger));
    }
}

TUCKAWAY_COMPONENT(FlippingAnimatedObject);

}  // namespace tuckaway
