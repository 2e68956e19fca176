/*
 * Plays the `Blink` state whenever it is asked; the timing is up to the caller.
 */
#include "game/Scenery/EnvironmentItems/BlinkingEye.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Authoring.h"

namespace tuckaway {

void BlinkingEye::Describe(Fields& fields)
{
    fields("animator", _animator);
}

void BlinkingEye::Blink()
{
    _animator->Play("Blink");
}

TUCKAWAY_COMPONENT(BlinkingEye);

}  // namespace tuckaway
