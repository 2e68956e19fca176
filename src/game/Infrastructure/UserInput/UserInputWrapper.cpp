/*
 * Passes five events of the raw input on under names of its own. Moves, scales and cancellations
 * go straight through, while presses and releases are checked against the camera of the moment.
 * Each subscription is made in the constructor under `this`, the key by which `Dispose` removes
 * it.
 */
#include "game/Infrastructure/UserInput/UserInputWrapper.h"

#include "game/Infrastructure/UserInput/IUserInput.h"

namespace tuckaway {

UserInputWrapper::UserInputWrapper(IUserInput& input) : _input(input)
{
    ForwardWithCamera(input.PointerUpInputReceived, ProcessedPointerUpInputReceived);
    ForwardWithCamera(input.PointerDownInputReceived, ProcessedPointerDownInputReceived);
    input.PointerCancelled.Forward(this, PointerCancelled);
    input.InputMoveReceived.Forward(this, ProcessedPointerMoveInputReceived);
    input.InputScaleReceived.Forward(this, ProcessedPointerScaleInputReceived);
}

void UserInputWrapper::SetCurrentCamera(Ref<Camera> camera, bool isMain)
{
    _camera = std::move(camera);
    _currentIsMainCamera = isMain;
}

void UserInputWrapper::Clear()
{
    _input->Clear();
}

void UserInputWrapper::Dispose()
{
    if (_input) {
        _input->PointerUpInputReceived.Unsubscribe(this);
        _input->PointerDownInputReceived.Unsubscribe(this);
        _input->PointerCancelled.Unsubscribe(this);
        _input->InputMoveReceived.Unsubscribe(this);
        _input->InputScaleReceived.Unsubscribe(this);
    }
}

void UserInputWrapper::ForwardWithCamera(Event<Vec2>& raw, Event<Vec2>& processed)
{
    // The camera is looked up at each raise, so one that is set after construction counts at once.
    // `processed` is a member of this wrapper, so the captured reference lasts as long as `this`.
    raw.Subscribe(this, [this, &processed](Vec2 position) {
        if (_camera) {
            processed.Raise(position);
        }
    });
}

}  // namespace tuckaway
