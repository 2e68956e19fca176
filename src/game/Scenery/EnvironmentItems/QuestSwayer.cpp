/*
 * Turns the target to `_range.x` at creation, whatever angle it had before, and gives `Swing` a
 * tween that leads to `_range.y`.
 */
#include "game/Scenery/EnvironmentItems/QuestSwayer.h"

#include "engine/scene/Authoring.h"
#include "engine/tween/Tweens.h"

namespace tuckaway {

void QuestSwayer::Describe(Fields& fields)
{
    Pendulum::Describe(fields);
    fields.Optional("range", _range);
    fields.Optional("speed", _speed);
}

void QuestSwayer::OnCreated()
{
    Target().SetLocalRotation(_range.x);
    Swing(TweenLocalRotate(Target(), _range.y, _speed));
}

TUCKAWAY_COMPONENT(QuestSwayer);

}  // namespace tuckaway
