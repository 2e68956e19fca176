/*
 * Draws one step at creation, perhaps reversed by a coin toss, and adds it to the listed nodes at
 * each `Rotate`.
 */
#include "game/Scenery/EnvironmentItems/QuestRotator.h"

#include "engine/scene/Authoring.h"
#include "game/Scenery/Draws.h"

namespace tuckaway {

void QuestRotator::Describe(Fields& fields)
{
    fields.Optional("speed", _speed);
    fields("rotatables", _rotatables);
    fields.Optional("canChangeDirection", _canChangeDirection);
}

void QuestRotator::OnCreated()
{
    _rotationSpeed = DrawFrom(_speed);
    if (_canChangeDirection && TossCoin()) {
        _rotationSpeed = -_rotationSpeed;
    }
}

void QuestRotator::Rotate()
{
    for (const Ref<Node>& node : _rotatables) {
        // Wraps the angle into -180 to 180 so that it cannot grow without end: 179 plus a step of
        // 2 becomes -179.
        node->SetLocalRotation(std::remainder(node->LocalRotation() + _rotationSpeed, 360.0f));
    }
}

TUCKAWAY_COMPONENT(QuestRotator);

}  // namespace tuckaway
