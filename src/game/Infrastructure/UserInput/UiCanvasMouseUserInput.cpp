/*
 * Sorts mouse drags by button into moves and rotations, and turns the wheel into a scale.
 */
#include "game/Infrastructure/UserInput/UiCanvasMouseUserInput.h"

#include "engine/scene/Authoring.h"

namespace tuckaway {

namespace {

constexpr float WheelGain = 10;

}  // namespace

void UiCanvasMouseUserInput::OnDrag(const PointerEvent& event)
{
    if (event.button == PointerButton::Left) {
        RaiseMove(event);
    } else if (event.button == PointerButton::Right) {
        RaiseRotate(event.delta);
    }
}

void UiCanvasMouseUserInput::OnWheel(const PointerEvent& event)
{
    // One notch, a `wheel.y` of 1, gives 1 * 0.05 * 10 = 0.5.
    RaiseScale(event.wheel.y * WheelDeltaPerNotch * WheelGain);
}

TUCKAWAY_COMPONENT(UiCanvasMouseUserInput);

}  // namespace tuckaway
