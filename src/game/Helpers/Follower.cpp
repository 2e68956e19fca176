/*
 * Copies the target's position onto the node on request; without a target the node stays put.
 */
#include "game/Helpers/Follower.h"

#include "engine/scene/Authoring.h"

namespace tuckaway {

void Follower::Describe(Fields& fields)
{
    fields.Optional("_target", _target);
}

void Follower::Follow()
{
    if (_target) {
        GetNode().SetPosition(_target->Position());
    }
}

TUCKAWAY_COMPONENT(Follower);

}  // namespace tuckaway
