/*
 * Ties a room's id to its two side nodes, all required fields, while the entrance point may be
 * left out.
 */
#include "game/Infrastructure/CameraController/RoomCameraLimits.h"

#include "engine/scene/Authoring.h"

namespace tuckaway {

void RoomCameraLimits::Describe(Fields& fields)
{
    fields("_roomId", _roomId);
    fields("_leftLimit", _leftLimit);
    fields("_rightLimit", _rightLimit);
    fields.Optional("_entrancePoint", _entrancePoint);
}

TUCKAWAY_COMPONENT(RoomCameraLimits);

}  // namespace tuckaway
