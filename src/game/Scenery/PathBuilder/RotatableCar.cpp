/*
 * Passes the heading on to the animator as a float, still in signed degrees. Without an animator a
 * turn has no effect.
 */
#include "game/Scenery/PathBuilder/RotatableCar.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Authoring.h"

namespace tuckaway {

void RotatableCar::Describe(Fields& fields)
{
    fields.Optional("animator", _animator);
}

void RotatableCar::Rotate(float value)
{
    if (_animator) {
        _animator->SetFloat("Rotation", value);
    }
}

TUCKAWAY_COMPONENT(RotatableCar);

}  // namespace tuckaway
