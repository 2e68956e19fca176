/*
 * Holds the camera's settings and hands them out through ICameraConfig. Describe fills the fields,
 * and the getters then return them as they are, without clamping or checking one against another.
 * Only MinZoom and MaxZoom choose between two stored values, by the screen's shape.
 */
#pragma once

#include "game/Configs/ICameraConfig.h"

namespace tuckaway {

class Fields;
class Screen;

/// The tuning of content/configs/camera.yaml. The zoom limits depend on the screen's shape at the moment of asking.
class AssetCameraConfig final : public ICameraConfig {
public:
    // Keeps a reference and not a copy, so the screen must outlive this config.
    explicit AssetCameraConfig(const Screen& screen) : _screen(screen) {}

    void Describe(Fields& fields);

    float MinZoomScrollMultiplier() const override { return _minZoomScrollMultiplier; }
    float MaxZoomScrollMultiplier() const override { return _maxZoomScrollMultiplier; }
    // Callers shouldn't hold on to the result across a rotation: with 3 stored for landscape and 5
    // for portrait, the answer goes from 3 to 5 when the screen is turned upright.
    float MinZoom() const override { return IsLandscape() ? _minZoom : _minZoomPortrait; }
    float MaxZoom() const override { return IsLandscape() ? _maxZoom : _maxZoomPortrait; }
    float ZoomDelta() const override { return _zoomDelta; }
    float ScrollMultiplier() const override { return _scrollMultiplier; }
    float Rubber() const override { return _rubber; }
    Rect Bounds() const override { return _bounds; }
    Vec2 InitialCameraPosition() const override { return _initialCameraPosition; }
    float InitialCameraZoom() const override { return _initialCameraZoom; }
    float MainHouseCameraZoom() const override { return _mainHouseCameraZoom; }
    float FloorCameraZoom() const override { return _floorCameraZoom; }
    float TownCameraZoom() const override { return _townCameraZoom; }
    // The town's limits are the same in both orientations, unlike the pair above.
    float TownCameraMaxZoom() const override { return _townCameraMaxZoom; }
    float TownCameraMinZoom() const override { return _townCameraMinZoom; }
    float FocusTime() const override { return _focusTime; }
    float SetsIntroSpeed() const override { return _setsIntroSpeed; }
    float SetsIntroMaxPreMoveTime() const override { return _setsIntroMaxPreMoveTime; }
    float SetsIntroMinPreMoveTime() const override { return _setsIntroMinPreMoveTime; }
    float AutoDragSpeed() const override { return _autoDragSpeed; }
    float StartAutoDragDistanceFromEdge() const override { return _startAutoDragDistanceFromEdge; }

private:
    bool IsLandscape() const;

    const Screen& _screen;
    // Fields that start at zero have no useful default here, so the config is expected to give
    // them.
    float _minZoomScrollMultiplier = 0;
    float _maxZoomScrollMultiplier = 0;
    float _minZoom = 0;
    float _maxZoom = 0;
    float _minZoomPortrait = 0;
    float _maxZoomPortrait = 0;
    // A nonzero start such as this one is the working value when the config leaves the field out.
    float _zoomDelta = 10;
    float _scrollMultiplier = 1;
    float _rubber = 0.5f;
    Rect _bounds;
    Vec2 _initialCameraPosition;
    float _initialCameraZoom = 0;
    float _mainHouseCameraZoom = 0;
    float _floorCameraZoom = 0;
    float _townCameraZoom = 0;
    float _townCameraMaxZoom = 0;
    float _townCameraMinZoom = 0;
    float _focusTime = 1;
    float _setsIntroSpeed = 1;
    float _setsIntroMaxPreMoveTime = 5;
    float _setsIntroMinPreMoveTime = 0.5f;
    float _autoDragSpeed = 0.01f;
    float _startAutoDragDistanceFromEdge = 10;
};

}  // namespace tuckaway
