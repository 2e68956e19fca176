/*
 * Builds a rectangle from four marker nodes, which are required fields, unlike the entrance point.
 */
#include "game/Infrastructure/CameraController/CameraLimits.h"

#include "engine/scene/Authoring.h"

namespace tuckaway {

Rect CameraLimits::GetBounds() const
{
    // Each node gives one coordinate: left at (-5, 2) and bottom at (1, -3) make the corner (-5,
    // -3).
    return {{_leftLimit->Position().x, _bottomLimit->Position().y},
            {_rightLimit->Position().x, _topLimit->Position().y}};
}

void CameraLimits::Describe(Fields& fields)
{
    fields("_rightLimit", _rightLimit);
    fields("_leftLimit", _leftLimit);
    fields("_topLimit", _topLimit);
    fields("_bottomLimit", _bottomLimit);
    fields.Optional("_entrancePoint", _entrancePoint);
}

TUCKAWAY_COMPONENT(CameraLimits);

}  // namespace tuckaway
