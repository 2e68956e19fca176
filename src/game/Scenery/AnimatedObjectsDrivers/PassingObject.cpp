/*
 * Alternates rest and movement along a tweened path: the tween is paused for a random time before
 * the first pass and after each completed step, when the object may also flip.
 */
#include "game/Scenery/AnimatedObjectsDrivers/PassingObject.h"

#include "engine/scene/Authoring.h"
#include "engine/tween/TweenPath.h"
#include "game/Scenery/AnimatedObjectsDrivers/AnimatedObject.h"
#include "game/Scenery/Draws.h"

namespace tuckaway {

void PassingObject::Describe(Fields& fields)
{
    fields("movingChar", _movingChar);
    fields("tweenPath", _tweenPath);
    fields.Optional("delay", _delay);
    fields.Optional("doFlip", _doFlip);
}

void PassingObject::OnFirstFrame()
{
    _tweenPath->StepCompleted.Subscribe(this, &PassingObject::Rest);
    _tweenPath->StepCompleted.Subscribe(this, &PassingObject::Turn);
    // No step has completed yet, so the first rest is started by hand.
    Rest();
}

void PassingObject::OnDestroyed()
{
    // The path may already be gone when this runs.
    if (_tweenPath) {
        KillTweens(*_tweenPath);
    }
}

Task<> PassingObject::Rest()
{
    _tweenPath->GetTween().Pause();
    co_await Delay(DrawFrom(_delay));
    _tweenPath->GetTween().Play();
}

void PassingObject::Turn()
{
    if (_doFlip) {
        _movingChar->Trigger(MovingCharTrigger::Flip);
    }
}

TUCKAWAY_COMPONENT(PassingObject);

}  // namespace tuckaway
