/*
 * Fires an animator trigger named by the text of the enum value, so the animator's triggers must
 * match those names.
 */
#include "game/Scenery/Traffic/PigeonVisual.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Authoring.h"

namespace tuckaway {

void PigeonVisual::Describe(Fields& fields)
{
    fields("_animator", _animator);
}

void PigeonVisual::SetAnimation(MovingCharTrigger trigger)
{
    _animator->SetTrigger(ToString(trigger));
}

TUCKAWAY_COMPONENT(PigeonVisual);

}  // namespace tuckaway
