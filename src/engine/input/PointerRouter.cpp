/*
 * Turns the presses, moves and releases of fingers and mouse buttons into down, up, click and drag
 * calls on the handlers of nodes. `Press` picks a press target and a drag target once and keeps
 * them under the pointer's id, so later events go to those nodes wherever the pointer is by then.
 * `Move` decides when a tap becomes a drag, and `End` sends the closing calls. Handlers may call
 * back into the router, so what is still needed is copied or taken out of the map before they run.
 */
#include "engine/input/PointerRouter.h"

#include "engine/core/Clock.h"
#include "engine/input/Handlers.h"
#include "engine/ui/UiRoot.h"

namespace tuckaway {

namespace {

constexpr PointerButton MouseButtons[] = {PointerButton::Left, PointerButton::Right, PointerButton::Middle};

template <class Handler>
Node* TargetOf(const UiRoot::Hit& hit)
{
    // A hit that is not interactable gives no target at all, and its ancestors are not asked.
    return hit.interactable ? FindHandlerNode<Handler>(hit.node.Get()) : nullptr;
}

}  // namespace

Node* PressTargetAt(UiRoot& ui, Vec2 screenPoint)
{
    return TargetOf<IPressHandler>(ui.HitTest(screenPoint));
}

void PointerRouter::Press(int pointerId, Vec2 position)
{
    // An id that is still down has its old press cancelled first, which then gets no click.
    End(pointerId, true);
    const UiRoot::Hit hit = _ui.HitTest(position);
    const PointerEvent event{.pointerId = pointerId,
                             .button = pointerId < 0 ? static_cast<PointerButton>(-1 - pointerId) : PointerButton::Left,
                             .position = position,
                             .pressPosition = position};
    const Pointer pointer = _pointers[pointerId] = {event, TargetOf<IPressHandler>(hit), TargetOf<IDragHandler>(hit)};
    SendToHandlers(pointer.pressed.Get(), &IPressHandler::OnPointerDown, event);
    SendToHandlers(pointer.dragged.Get(), &IDragHandler::OnPotentialDrag, event);
}

void PointerRouter::Move(int pointerId, Vec2 position)
{
    const auto found = _pointers.find(pointerId);
    if (found == _pointers.end() || found->second.event.position == position) {
        return;
    }
    Pointer& pointer = found->second;
    PointerEvent event = pointer.event;
    // Until the threshold is passed, the way counts from the press: pressed at x 100, a move to
    // 112 sends nothing, one to 125 begins the drag with 25, and one to 130 then gives 5.
    event.delta = position - (pointer.isTap ? event.pressPosition : event.position);
    event.position = pointer.event.position = position;
    if (pointer.isTap && event.delta.Length() < DragThreshold) {
        return;
    }
    const Ref<Node> dragged = pointer.dragged;
    // With no drag target it stops being a tap too, but the press stays and can still click.
    if (std::exchange(pointer.isTap, false) && dragged) {
        // A button in a list lets go when the list starts to move.
        if (pointer.pressed != dragged) {
            PointerEvent taken = event;
            taken.cancelled = true;
            SendToHandlers(std::exchange(pointer.pressed, nullptr).Get(), &IPressHandler::OnPointerUp, taken);
        }
        SendToHandlers(dragged.Get(), &IDragHandler::OnBeginDrag, event);
    }
    SendToHandlers(dragged.Get(), &IDragHandler::OnDrag, event);
}

void PointerRouter::MoveMouse(Vec2 position)
{
    _mousePosition = position;
    for (const PointerButton button : MouseButtons) {
        Move(MouseId(button), position);
    }
}

void PointerRouter::Release(int pointerId, Vec2 position)
{
    // Moving first lets a release far from the press become a drag, even when no move was reported
    // in between.
    Move(pointerId, position);
    End(pointerId, false);
}

void PointerRouter::Wheel(Vec2 position, Vec2 notches)
{
    SendToHandlers(TargetOf<IWheelHandler>(_ui.HitTest(position)), &IWheelHandler::OnWheel,
                   {.pointerId = LeftMouseId, .position = position, .wheel = notches});
}

void PointerRouter::CancelAll()
{
    // The first entry is looked up anew each time, since `End` removes it and handlers may change
    // the map.
    while (!_pointers.empty()) {
        End(_pointers.begin()->first, true);
    }
}

void PointerRouter::SetBackKey(bool down)
{
    // Only a change stamps the frame, so repeated calls with the same state do not count as a new
    // one.
    if (std::exchange(_backKeyDown, down) != down) {
        _backKeyFrame = Clock::FrameCount();
    }
}

bool PointerRouter::BackKeyChanged() const
{
    return _backKeyFrame == Clock::FrameCount();
}

void PointerRouter::End(int pointerId, bool cancelled)
{
    auto entry = _pointers.extract(pointerId);
    if (!entry) {
        return;
    }
    Pointer& pointer = entry.mapped();
    PointerEvent& event = pointer.event;
    event.cancelled = cancelled;

    // A tap counts even where its button has sunk away from under it, but not once the button is hidden or covered.
    const bool wasDragged = !pointer.isTap && pointer.dragged;
    const auto isOver = [&](Vec2 point) { return pointer.pressed == PressTargetAt(_ui, point); };
    // Settled before `OnPointerUp` goes out, as its handlers may move or cover the button.
    const bool clicks = !cancelled && !wasDragged && pointer.pressed &&
                        (isOver(event.position) || (pointer.isTap && isOver(pointer.pressed->Position())));

    SendToHandlers(pointer.pressed.Get(), &IPressHandler::OnPointerUp, event, Reach::AlsoDisabled);
    if (clicks) {
        SendToHandlers(pointer.pressed.Get(), &IPressHandler::OnPointerClick, event);
    }
    if (wasDragged) {
        SendToHandlers(pointer.dragged.Get(), &IDragHandler::OnEndDrag, event, Reach::AlsoDisabled);
    }
}

}  // namespace tuckaway
