/*
 * Puts the widget at its place's screen point and scales it by the square root of the map's zoom.
 */
#include "game/TownMap/MapPin.h"

#include "engine/render/Camera.h"
#include "engine/render/Stage.h"
#include "engine/scene/Authoring.h"

#include <cmath>

namespace tuckaway {

void MapPin::Describe(Fields& fields)
{
    fields("_place", _place);
    fields.Optional("_naturalZoom", _naturalZoom);
}

void MapPin::Follow()
{
    if (const Camera* camera = _stage.MainCamera()) {
        const Vec2 point = camera->WorldToScreenPoint(_place->Position());
        // One world unit measured on the screen: at a natural zoom of 64, 256 gives a scale of 2.
        const float zoom = Distance(point, camera->WorldToScreenPoint(_place->Position() + Vec2{1, 0}));
        GetNode().SetPosition(point);
        GetNode().SetLocalScale(std::sqrt(zoom / _naturalZoom));
    }
}

TUCKAWAY_COMPONENT(MapPin);

}  // namespace tuckaway
