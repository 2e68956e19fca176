/*
 * Swings the target on each axis with a separate endless tween.
 */
#include "game/Scenery/EnvironmentItems/QuestAreaSwooper.h"

#include "engine/scene/Authoring.h"
#include "engine/tween/Tweens.h"

namespace tuckaway {

void QuestAreaSwooper::Describe(Fields& fields)
{
    Pendulum::Describe(fields);
    fields.Optional("destination", _destination);
    fields.Optional("speed", _speed);
}

void QuestAreaSwooper::Swoop()
{
    // The old tweens must stop first, or two would drive one axis.
    _across.Kill();
    _up.Kill();
    // Relative, so the destination is an offset: by default 1 across at 0.08 takes 12.5 s.
    _across = Swing(TweenLocalMoveX(Target(), _destination.x, _speed.x)).SetRelative();
    _up = Swing(TweenLocalMoveY(Target(), _destination.y, _speed.y)).SetRelative();
}

TUCKAWAY_COMPONENT(QuestAreaSwooper);

}  // namespace tuckaway
