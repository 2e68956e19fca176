/*
 * Reads the camera's tuning by field name and decides which way round the screen is. Each name is
 * the key in the config, so renaming one here means renaming it there.
 */
#include "game/Configs/AssetCameraConfig.h"

#include "engine/data/Fields.h"
#include "engine/render/Screen.h"

namespace tuckaway {

void AssetCameraConfig::Describe(Fields& fields)
{
    // Every field is optional, so one left out raises no complaint and keeps the value the header
    // starts it with.
    fields.Optional("_minZoomScrollMultiplier", _minZoomScrollMultiplier);
    fields.Optional("_maxZoomScrollMultiplier", _maxZoomScrollMultiplier);
    fields.Optional("_minZoom", _minZoom);
    fields.Optional("_maxZoom", _maxZoom);
    fields.Optional("_minZoomPortrait", _minZoomPortrait);
    fields.Optional("_maxZoomPortrait", _maxZoomPortrait);
    fields.Optional("_zoomDelta", _zoomDelta);
    fields.Optional("_scrollMultiplier", _scrollMultiplier);
    fields.Optional("_rubber", _rubber);
    fields.Optional("_bounds", _bounds);
    fields.Optional("_initialCameraPosition", _initialCameraPosition);
    fields.Optional("_initialCameraZoom", _initialCameraZoom);
    fields.Optional("_mainHouseCameraZoom", _mainHouseCameraZoom);
    fields.Optional("_floorCameraZoom", _floorCameraZoom);
    fields.Optional("_townCameraZoom", _townCameraZoom);
    fields.Optional("_townCameraMaxZoom", _townCameraMaxZoom);
    fields.Optional("_townCameraMinZoom", _townCameraMinZoom);
    fields.Optional("_focusTime", _focusTime);
    fields.Optional("_setsIntroSpeed", _setsIntroSpeed);
    fields.Optional("_setsIntroMaxPreMoveTime", _setsIntroMaxPreMoveTime);
    fields.Optional("_setsIntroMinPreMoveTime", _setsIntroMinPreMoveTime);
    fields.Optional("_autoDragSpeed", _autoDragSpeed);
    fields.Optional("_startAutoDragDistanceFromEdge", _startAutoDragDistanceFromEdge);
}

bool AssetCameraConfig::IsLandscape() const
{
    // A square screen counts as portrait: 1920 by 1080 is landscape, but 1000 by 1000 isn't.
    // Nothing is stored, so a rotated screen is noticed at the next call.
    return _screen.Width() > _screen.Height();
}

}  // namespace tuckaway
