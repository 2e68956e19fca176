/*
 * Translates pointer events into the input events that listeners subscribe to, so that derived
 * classes only choose which gesture an event stands for.
 */
#include "game/Infrastructure/UserInput/UiCanvasUserInput.h"

namespace tuckaway {

void UiCanvasUserInput::RaisePointerDown(const PointerEvent& event) const
{
    PointerDownInputReceived.Raise(event.position);
}

void UiCanvasUserInput::RaisePointerUp(const PointerEvent& event) const
{
    // A press ends in one of the two events, so a listener must handle both to finish it.
    if (event.cancelled) {
        PointerCancelled.Raise();
    } else {
        PointerUpInputReceived.Raise(event.position);
    }
}

void UiCanvasUserInput::RaiseMove(const PointerEvent& event) const
{
    InputMoveReceived.Raise(event.position, event.delta);
}

void UiCanvasUserInput::RaiseScale(float delta) const
{
    InputScaleReceived.Raise(delta);
}

void UiCanvasUserInput::RaiseRotate(Vec2 delta) const
{
    InputRotateReceived.Raise(delta.x, delta.y);
}

}  // namespace tuckaway
