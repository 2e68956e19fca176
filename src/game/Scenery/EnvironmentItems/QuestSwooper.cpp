/*
 * Gives `Swing` a local move to `_destination`. No start is set here, unlike in `QuestSwayer`, so
 * the drift begins where the target was placed.
 */
#include "game/Scenery/EnvironmentItems/QuestSwooper.h"

#include "engine/scene/Authoring.h"
#include "engine/tween/Tweens.h"

namespace tuckaway {

void QuestSwooper::Describe(Fields& fields)
{
    Pendulum::Describe(fields);
    fields.Optional("destination", _destination);
    fields.Optional("delay", _delay);
    fields.Optional("speed", _speed);
}

void QuestSwooper::OnCreated()
{
    Swing(TweenLocalMove(Target(), _destination, _speed)).SetDelay(_delay);
}

TUCKAWAY_COMPONENT(QuestSwooper);

}  // namespace tuckaway
