#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace tuckaway {

class Camera;

/// Steers the game's one camera through whichever scene is loaded. A size or zoom is half the view's height.
class ICameraController {
public:
    virtual ~ICameraController() = default;

    virtual Ref<Camera> CurrentCamera() const = 0;
    /// The on-top camera, which may be null, is kept at the same place and size.
    virtual void SetCurrentCamera(Ref<Camera> camera, Ref<Camera> onTopCamera) = 0;

    /// Flies there after `delay` seconds; `size` may lie outside the zoom limits. Without `needUnlockDrag` dragging
    /// stays locked afterwards, unless the lock was cleared on the way. A preset or a later focus cuts it short.
    virtual Task<> FocusOn(Vec2 position, float size, float delay, bool needCheckBounds, bool needUnlockDrag) = 0;

    virtual void EnableAutoDrag(bool isEnabled) = 0;
    virtual void ClearScrollPointer() = 0;
    virtual bool IsLockDrag() const = 0;
    virtual void SetLockDrag(bool locked) = 0;
    virtual bool IsLockScale() const = 0;
    virtual void SetLockScale(bool locked) = 0;

    /// The zoom as a share of the widest allowed.
    virtual float GetRelativeScale() const = 0;

    /// The preset of a level.
    virtual void SetToDefault() = 0;
    virtual void SetToMainHouse() = 0;
    virtual void SetToFloor() = 0;
    /// Starts at `position` on the first visit, and later where the last one ended.
    virtual void SetToTownMap(Vec2 position) = 0;
    virtual void SaveTownCameraPosition() = 0;

    virtual Vec2 GetCurrentCameraPosition() const = 0;
    /// Jumps as near to it as the bounds allow.
    virtual void SetCurrentCameraPosition(Vec2 position) = 0;
    /// The least and the greatest size, both widened on a screen narrower than 9:16.
    virtual void SetZoomLimits(Vec2 limits) = 0;
    /// The part of the world in view.
    virtual Rect GetOrthographicBounds() const = 0;
    /// From the centre of the view to a corner.
    virtual double GetCurrentCameraMaxSqrDistance() const = 0;
    /// The area that the view must stay in. It moves nothing.
    virtual void SetBounds(const Rect& bounds, bool onlyHorizontalDrag) = 0;
    /// Measured from the bottom left corner of the bounds.
    virtual Vec2 GetRelativePosition(Vec2 position) const = 0;

    /// After a pinch or wheel step that changed the size, and at the end of a focus move.
    Event<> ZoomChanged;
    /// Once for each axis on which a move ran into the bounds.
    Event<> TouchBounds;
};

}  // namespace tuckaway
