/*
 * Steers a camera and an optional on-top one from shared state: the zoom and its limits, the
 * bounds, a drag target with its velocity, and separate locks for dragging and for scaling. The
 * setters written out here only store a value, and none of them moves a camera itself. The input
 * wrapper and the config are kept by reference, so both have to outlive the controller.
 */
#pragma once

#include "engine/container/Container.h"
#include "engine/tween/Tween.h"
#include "game/Infrastructure/CameraController/ICameraController.h"

namespace tuckaway {

class ICameraConfig;
class UserInputWrapper;

/// A drag moves a target that the camera glides after, a pinch or the wheel zooms at once, and the view stays inside
/// the scene's bounds. It lives for the whole run, and so remembers where the town was left.
class CameraController final : public Object, public ICameraController, public ITickable, public IDisposable {
public:
    CameraController(UserInputWrapper& inputWrapper, const ICameraConfig& cameraConfig);

    Ref<Camera> CurrentCamera() const override { return _camera; }
    void SetCurrentCamera(Ref<Camera> camera, Ref<Camera> onTopCamera) override;
    Task<> FocusOn(Vec2 position, float size, float delay, bool needCheckBounds, bool needUnlockDrag) override;
    void EnableAutoDrag(bool isEnabled) override { _isAutoDragEnabled = isEnabled; }
    // Puts back the marker for no pointer, so the last stored position is forgotten. The auto-drag
    // flag is left as it was.
    void ClearScrollPointer() override { _currentPointerPosition = _nullPosition; }
    bool IsLockDrag() const override { return isLockDrag; }
    void SetLockDrag(bool locked) override;
    bool IsLockScale() const override { return _isLockScale; }
    void SetLockScale(bool locked) override { _isLockScale = locked; }
    // The greatest zoom is the divisor, so it must not be zero. A zoom of 6 against a maximum of 8
    // gives 0.75.
    float GetRelativeScale() const override { return _currentZoom / _maxZoom; }
    void SetToDefault() override;
    void SetToMainHouse() override;
    void SetToFloor() override;
    void SetToTownMap(Vec2 position) override;
    void SaveTownCameraPosition() override;
    Vec2 GetCurrentCameraPosition() const override;
    void SetCurrentCameraPosition(Vec2 position) override;
    void SetZoomLimits(Vec2 limits) override;
    Rect GetOrthographicBounds() const override;
    double GetCurrentCameraMaxSqrDistance() const override;
    void SetBounds(const Rect& bounds, bool onlyHorizontalDrag) override;
    Vec2 GetRelativePosition(Vec2 position) const override;

    /// 1 on a 9:16 screen, and more on a narrower one.
    float GetAdjustedAspect() const;
    /// A focus move is under way.
    bool InMove() const { return _inMove; }

    void Tick() override;
    void Dispose() override;

private:
    void InputMoveReceived(Vec2 position, Vec2 delta);
    void InputScaleReceived(float delta);
    Rect GetBounds() const;
    Vec2 CheckBounds(Vec2 point);
    void ApplyPreset(Vec2 position, float size, bool lockScale);
    void JumpTo(Vec2 position);
    void MoveCameras(Vec2 position);
    void ZoomCameras(float size);
    // Never falls below 1, so a screen wider than 9:16 gets no correction: an adjusted aspect of
    // 0.8 gives 1, while 1.2 stays 1.2.
    float NarrowScreenFactor() const { return std::max(1.0f, GetAdjustedAspect()); }

    UserInputWrapper& _inputWrapper;
    const ICameraConfig& _cameraConfig;
    Ref<Camera> _camera;
    Ref<Camera> _onTopCamera;
    float _currentZoom;
    float _minZoom;
    float _maxZoom;
    float _aspect = 0;
    Rect _bounds;
    bool _onlyHorizontalDrag = false;
    Vec2 _moveCameraPosition;
    Vec2 velocity;
    Tween _focusSequence;
    int _focusCount = 0;
    bool _inMove = false;
    bool isLockDrag = false;
    int _dragUnlockCount = 0;
    bool _isLockScale = false;
    bool _townPositionIsSet = false;
    Vec2 _townPosition;
    bool _isAutoDragEnabled = false;
    // Has to stay declared before the pointer position, whose initializer reads it, because
    // members are initialized in the order of their declaration.
    const Vec2 _nullPosition{-1, -1};
    Vec2 _currentPointerPosition = _nullPosition;
};

}  // namespace tuckaway
