/*
 * Turns raw presses and drags into moves and zoom steps. Fingers are kept in the order in which
 * they were put down: with one held, its drag is a move, and with more, the distance between the
 * first two gives the zoom. `previousZoom` carries that distance from press to drag and from one
 * drag to the next.
 */
#include "game/Infrastructure/UserInput/UiCanvaseTouchUserInput.h"

#include "engine/scene/Authoring.h"

namespace tuckaway {

namespace {

constexpr float ScreenUnitsPerZoomDelta = 100;

}  // namespace

void UiCanvaseTouchUserInput::OnPointerDown(const PointerEvent& event)
{
    if (PointerData* pointer = Find(event.pointerId)) {
        pointer->Position = event.position;
    } else {
        _pointers.push_back({event.pointerId, event.position});
    }
    // Measured between the two that the drags measure, or a stray third finger would make the zoom jump.
    if (_pointers.size() >= 2) {
        previousZoom = Distance(_pointers[0].Position, _pointers[1].Position);
    }
    RaisePointerDown(event);
}

void UiCanvaseTouchUserInput::OnPointerUp(const PointerEvent& event)
{
    Clear();
    RaisePointerUp(event);
}

void UiCanvaseTouchUserInput::OnDrag(const PointerEvent& event)
{
    PointerData* pointer = Find(event.pointerId);
    // A finger still down after another was lifted is no longer listed, so its drags are ignored
    // until it is pressed again.
    if (!pointer) {
        return;
    }
    pointer->Position = event.position;
    if (_pointers.size() == 1) {
        RaiseMove(event);
        return;
    }
    const float distance = Distance(_pointers[0].Position, _pointers[1].Position);
    // A distance of 200 that grows to 250 raises a scale of 0.5; fingers that close in give a
    // negative one.
    if (const float previous = std::exchange(previousZoom, distance); previous > 0) {
        RaiseScale((distance - previous) / ScreenUnitsPerZoomDelta);
    }
}

UiCanvaseTouchUserInput::PointerData* UiCanvaseTouchUserInput::Find(int id)
{
    const auto found = std::ranges::find(_pointers, id, &PointerData::Id);
    return found == _pointers.end() ? nullptr : &*found;
}

TUCKAWAY_COMPONENT(UiCanvaseTouchUserInput);

}  // namespace tuckaway
