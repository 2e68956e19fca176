/*
 * Moves and zooms the main camera and an optional second one that copies it. Drags do not move the
 * camera; they move a target, and Tick glides the camera after it on a damped spring. A focus
 * instead drives the camera by a tween, during which Tick and drags stand still, while presets
 * jump at once. CheckBounds limits the centre so that the view stays within the bounds, so its
 * result depends on the zoom. A camera has to be set before a focus, a preset or a query of the
 * view.
 */
#include "game/Infrastructure/CameraController/CameraController.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/Configs/ICameraConfig.h"
#include "game/Helpers/LogText.h"
#include "game/Infrastructure/UserInput/UserInputWrapper.h"

namespace tuckaway {

namespace {

constexpr float DragGain = 1.1f;
constexpr float FollowTime = 0.1f;
// Squared: the glide ends once the camera is within 0.001 units of its target.
constexpr float FollowSqrThreshold = 0.000001f;
constexpr float ReferenceAspect = 9.0f / 16;

/// One exact step of a critically damped spring, so the glide is the same at every frame rate.
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float deltaTime)
{
    constexpr float Stiffness = 2 / FollowTime;
    // At rest one unit away, a frame of 0.05 s gives an exponent of -1, a decay of 0.37 and a
    // drift of 1, so 0.74 of the unit remains.
    const float decay = std::exp(-Stiffness * deltaTime);
    const Vec2 offset = current - target;
    const Vec2 drift = (velocity + offset * Stiffness) * deltaTime;
    const Vec2 nextOffset = (offset + drift) * decay;
    // A negative product means the step went past the target; stopping there keeps the camera from
    // swinging back.
    if (Dot(offset, nextOffset) < 0) {
        velocity = {};
        return target;
    }
    velocity = (velocity - drift * Stiffness) * decay;
    return target + nextOffset;
}

}  // namespace

CameraController::CameraController(UserInputWrapper& inputWrapper, const ICameraConfig& cameraConfig)
    : _inputWrapper(inputWrapper), _cameraConfig(cameraConfig), _currentZoom(cameraConfig.InitialCameraZoom()),
      _minZoom(cameraConfig.MinZoom()), _maxZoom(cameraConfig.MaxZoom())
{
    _inputWrapper.ProcessedPointerMoveInputReceived.Subscribe(this, &CameraController::InputMoveReceived);
    _inputWrapper.ProcessedPointerScaleInputReceived.Subscribe(this, &CameraController::InputScaleReceived);
    SetBounds(cameraConfig.Bounds(), false);
}

void CameraController::SetCurrentCamera(Ref<Camera> camera, Ref<Camera> onTopCamera)
{
    _camera = std::move(camera);
    _onTopCamera = std::move(onTopCamera);
    if (_camera) {
        JumpTo(_cameraConfig.InitialCameraPosition());
        ZoomCameras(_cameraConfig.InitialCameraZoom());
        // Noted now, so the first Tick does not take the new camera for a widened window.
        _aspect = _camera->Aspect();
        _inputWrapper.SetCurrentCamera(_camera, true);
        Log::Info("aspect {}", _camera->Aspect());
    }
}

Task<> CameraController::FocusOn(Vec2 position, float size, float delay, bool needCheckBounds, bool needUnlockDrag)
{
    Log::Info("FOCUS");
    // Taken before the delay, so an unlock during the delay counts as well.
    const int unlocksBefore = _dragUnlockCount;
    if (delay > 0) {
        co_await Delay(delay);
    }
    const int focus = ++_focusCount;
    _inMove = true;
    SetLockDrag(true);

    const Vec2 start = GetCurrentCameraPosition();
    const float startZoom = _currentZoom;
    const auto step = [=, this](float t) {
        // Zoom goes first because the bounds check uses the view size it sets; the check is
        // repeated in each step, as the permitted range changes with the zoom.
        ZoomCameras(Lerp(startZoom, size, t));
        MoveCameras(Lerp(start, needCheckBounds ? CheckBounds(position) : position, Clamp01(t)));
    };
    _focusSequence.Kill();
    _focusSequence =
        TweenValue(*this, 0, 1, _cameraConfig.FocusTime(), step).OnComplete(this, [this] { ZoomChanged.Raise(); });
    co_await Tween(_focusSequence);

    // A newer focus has raised the count, and then the target, the flag and the lock are left to
    // it.
    if (focus == _focusCount) {
        // Makes the place reached the target too; otherwise Tick would glide back to the one from
        // before the focus.
        JumpTo(GetCurrentCameraPosition());
        _inMove = false;
        // Whoever wanted the lock kept may have cleared it and left meanwhile, and nobody else would clear it again.
        SetLockDrag(!needUnlockDrag && unlocksBefore == _dragUnlockCount);
    }
}

void CameraController::SetLockDrag(bool locked)
{
    Log::Info("SET LOCK DRAG {}", FlagText(locked));
    isLockDrag = locked;
    // Only unlocks are counted. If the count was 3 when a focus was asked for and is 4 at its end,
    // FocusOn leaves dragging free even without `needUnlockDrag`.
    _dragUnlockCount += locked ? 0 : 1;
}

void CameraController::SetToDefault()
{
    ApplyPreset(_cameraConfig.InitialCameraPosition(), _cameraConfig.InitialCameraZoom(), false);
    _minZoom = _cameraConfig.MinZoom();
    _maxZoom = _cameraConfig.MaxZoom();
}

void CameraController::SetToMainHouse()
{
    ApplyPreset(_cameraConfig.InitialCameraPosition() + Vec2{0, 1}, _cameraConfig.MainHouseCameraZoom(), true);
    // Equal limits pin the zoom. They are read after ApplyPreset, which sets `_currentZoom`.
    _minZoom = _maxZoom = _currentZoom;
}

void CameraController::SetToFloor()
{
    ApplyPreset(_cameraConfig.InitialCameraPosition(), NarrowScreenFactor() * _cameraConfig.FloorCameraZoom(), false);
}

void CameraController::SetToTownMap(Vec2 position)
{
    ApplyPreset(_townPositionIsSet ? CheckBounds(_townPosition) : position, _cameraConfig.TownCameraZoom(), false);
    _minZoom = _cameraConfig.TownCameraMinZoom();
    _maxZoom = _cameraConfig.TownCameraMaxZoom();
}

void CameraController::SaveTownCameraPosition()
{
    if (_camera) {
        _townPosition = GetCurrentCameraPosition();
        _townPositionIsSet = true;
    }
}

Vec2 CameraController::GetCurrentCameraPosition() const
{
    return _camera ? _camera->GetNode().Position() : Vec2{};
}

void CameraController::SetCurrentCameraPosition(Vec2 position)
{
    if (_camera) {
        JumpTo(CheckBounds({position.x, _onlyHorizontalDrag ? GetCurrentCameraPosition().y : position.y}));
    }
}

void CameraController::SetZoomLimits(Vec2 limits)
{
    _minZoom = NarrowScreenFactor() * limits.x;
    _maxZoom = NarrowScreenFactor() * limits.y;
}

Rect CameraController::GetOrthographicBounds() const
{
    return _camera->View();
}

double CameraController::GetCurrentCameraMaxSqrDistance() const
{
    if (!_camera) {
        return 0;
    }
    // The result is the squared distance from the centre of the view to a corner: with size 5 and
    // aspect 0.5625, 25 + 7.91 = 32.91.
    const double halfHeight = _camera->OrthographicSize();
    const double halfWidth = halfHeight * _camera->Aspect();
    return halfHeight * halfHeight + halfWidth * halfWidth;
}

void CameraController::SetBounds(const Rect& bounds, bool onlyHorizontalDrag)
{
    Log::Info("SET BOUNDS ({}, {})..({}, {})", bounds.min.x, bounds.min.y, bounds.max.x, bounds.max.y);
    _bounds = bounds;
    _onlyHorizontalDrag = onlyHorizontalDrag;
}

Vec2 CameraController::GetRelativePosition(Vec2 position) const
{
    return _bounds.ClosestPoint(position) - _bounds.min;
}

float CameraController::GetAdjustedAspect() const
{
    // Gives 1 on a 9:16 screen and more on a narrower one: 1.125 at an aspect of 0.5.
    return ReferenceAspect / _camera->Aspect();
}

void CameraController::Tick()
{
    if (!_camera || _inMove) {
        return;
    }
    // A window that is made wider would show what lies beyond the bounds.
    if (std::exchange(_aspect, _camera->Aspect()) < _camera->Aspect()) {
        // Clamped through GetBounds rather than CheckBounds, so a resize raises no `TouchBounds`.
        _moveCameraPosition.x = GetBounds().ClosestPoint(_moveCameraPosition).x;
    }
    const Vec2 position = GetCurrentCameraPosition();
    if ((position - _moveCameraPosition).SqrLength() > FollowSqrThreshold) {
        MoveCameras(SmoothDamp(position, _moveCameraPosition, velocity, Clock::DeltaTime()));
    }
}

void CameraController::Dispose()
{
    _inputWrapper.ProcessedPointerMoveInputReceived.Unsubscribe(this);
    _inputWrapper.ProcessedPointerScaleInputReceived.Unsubscribe(this);
}

void CameraController::InputMoveReceived(Vec2, Vec2 delta)
{
    if (isLockDrag || !_inputWrapper.CurrentIsMainCamera() || _inMove) {
        return;
    }
    // Measured for each drag, as resizing the window changes it too.
    const Vec2 sdvigCoef = _camera->ScreenToWorldPoint({1, 1}) - _camera->ScreenToWorldPoint({0, 0});
    const Vec2 shift = Vec2{delta.x, _onlyHorizontalDrag ? 0 : delta.y} * sdvigCoef * DragGain;
    // Subtracted, as the camera has to go left for the scene to follow a drag to the right.
    // Clamping the target leaves no surplus to undo when the drag turns back.
    _moveCameraPosition = CheckBounds(_moveCameraPosition - shift);
}

void CameraController::InputScaleReceived(float delta)
{
    if (!_inputWrapper.CurrentIsMainCamera() || _isLockScale) {
        return;
    }
    const float size = std::clamp(_currentZoom - _cameraConfig.ZoomDelta() * delta, _minZoom, _maxZoom);
    if (size != _currentZoom) {
        ZoomCameras(size);
        // Zooming out narrows the range for the centre, so the old target may now lie outside it.
        _moveCameraPosition = CheckBounds(_moveCameraPosition);
        ZoomChanged.Raise();
    }
}

Rect CameraController::GetBounds() const
{
    // The range for the centre of the view. Bounds of 20 by 10 and a view of 6 by 12 leave 14 by
    // 0: free sideways, fixed at the middle in height.
    return Rect::FromCenter(_bounds.Center(), Max({}, _bounds.Size() - _camera->View().Size()));
}

Vec2 CameraController::CheckBounds(Vec2 point)
{
    Vec2 allowed = GetBounds().ClosestPoint(point);
    if (_onlyHorizontalDrag) {
        allowed.y = point.y;
    }
    // Each axis raises the event on its own, so a corner raises it twice.
    if (allowed.x != point.x) {
        TouchBounds.Raise();
    }
    if (allowed.y != point.y) {
        TouchBounds.Raise();
    }
    return allowed;
}

void CameraController::ApplyPreset(Vec2 position, float size, bool lockScale)
{
    // A focus still running would overwrite the preset with its next step.
    _focusSequence.Kill();
    _isLockScale = lockScale;
    JumpTo(position);
    ZoomCameras(size);
}

void CameraController::JumpTo(Vec2 position)
{
    MoveCameras(position);
    _moveCameraPosition = position;
    velocity = {};
}

void CameraController::MoveCameras(Vec2 position)
{
    _camera->GetNode().SetPosition(position);
    if (_onTopCamera) {
        _onTopCamera->GetNode().SetPosition(position);
    }
}

void CameraController::ZoomCameras(float size)
{
    _currentZoom = size;
    _camera->SetOrthographicSize(size);
    if (_onTopCamera) {
        _onTopCamera->SetOrthographicSize(size);
    }
}

}  // namespace tuckaway
