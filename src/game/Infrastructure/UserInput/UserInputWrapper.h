#pragma once

#include "engine/container/Container.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace tuckaway {

class Camera;
class IUserInput;

/// The pointer input that the camera and the scenes listen to. Presses and releases pass only once there is a camera
/// to turn them into points of the world.
class UserInputWrapper final : public Object, public IDisposable {
public:
    explicit UserInputWrapper(IUserInput& input);

    void SetCurrentCamera(Ref<Camera> camera, bool isMain);
    bool CurrentIsMainCamera() const { return _currentIsMainCamera; }
    /// Drops the gesture in progress.
    void Clear();
    void Dispose() override;

    Event<Vec2> ProcessedPointerDownInputReceived;
    Event<Vec2> ProcessedPointerUpInputReceived;
    /// Whoever counts presses has to forget them: no release will come.
    Event<> PointerCancelled;
    /// The position and the delta.
    Event<Vec2, Vec2> ProcessedPointerMoveInputReceived;
    Event<float> ProcessedPointerScaleInputReceived;

private:
    void ForwardWithCamera(Event<Vec2>& raw, Event<Vec2>& processed);

    Ref<IUserInput> _input;
    Ref<Camera> _camera;
    bool _currentIsMainCamera = false;
};

}  // namespace tuckaway
