/*
 * Lets camera code read its tuning without knowing where the numbers come from. The interface
 * holds no state and offers no setters, and a concrete class has to implement every getter.
 */
#pragma once

#include "engine/core/Math.h"

namespace tuckaway {

/// The camera's tuning. A zoom is the camera's size: half the height of the view, in world units.
class ICameraConfig {
public:
    // Lets an implementation be destroyed correctly through a pointer to this interface.
    virtual ~ICameraConfig() = default;

    virtual float MinZoomScrollMultiplier() const = 0;
    virtual float MaxZoomScrollMultiplier() const = 0;
    // A smaller zoom is a closer view: 5 shows 10 world units from top to bottom, 8 shows 16.
    virtual float MinZoom() const = 0;
    virtual float MaxZoom() const = 0;
    virtual float ZoomDelta() const = 0;
    virtual float ScrollMultiplier() const = 0;
    virtual float Rubber() const = 0;
    virtual Rect Bounds() const = 0;
    virtual Vec2 InitialCameraPosition() const = 0;
    virtual float InitialCameraZoom() const = 0;
    virtual float MainHouseCameraZoom() const = 0;
    virtual float FloorCameraZoom() const = 0;
    virtual float TownCameraZoom() const = 0;
    virtual float TownCameraMaxZoom() const = 0;
    virtual float TownCameraMinZoom() const = 0;
    virtual float FocusTime() const = 0;
    virtual float SetsIntroSpeed() const = 0;
    virtual float SetsIntroMaxPreMoveTime() const = 0;
    virtual float SetsIntroMinPreMoveTime() const = 0;
    virtual float AutoDragSpeed() const = 0;
    virtual float StartAutoDragDistanceFromEdge() const = 0;
};

}  // namespace tuckaway
