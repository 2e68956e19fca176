/*
 * Shapes a tween into an endless yoyo for subclasses, and kills the target's tweens on destruction
 * if the target still exists.
 */
#include "game/Scenery/EnvironmentItems/Pendulum.h"

#include "engine/scene/Authoring.h"

namespace tuckaway {

void Pendulum::Describe(Fields& fields)
{
    fields("target", _target);
}

Tween Pendulum::Swing(const Tween& tween)
{
    return tween.SetSpeedBased().SetEase(Ease::InOutSine).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void Pendulum::OnDestroyed()
{
    if (_target) {
        KillTweens(*_target);
    }
}

}  // namespace tuckaway
