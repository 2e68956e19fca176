#include "game/Helpers/ScrollRectEx.h"

#include "engine/input/Handlers.h"
#include "engine/scene/Authoring.h"

namespace tuckaway {

void ScrollRectEx::OnPotentialDrag(const PointerEvent& event)
{
    Forward(&IDragHandler::OnPotentialDrag, event);
    ScrollView::OnPotentialDrag(event);
}

void ScrollRectEx::OnBeginDrag(const PointerEvent& event)
{
    const float sideways = std::abs(event.delta.x);
    const float upOrDown = std::abs(event.delta.y);
    _routeToParent = (!Horizontal() && sideways > upOrDown) || (!Vertical() && sideways < upOrDown);
    _routeToParent ? Forward(&IDragHandler::OnBeginDrag, event) : ScrollView::OnBeginDrag(event);
}

void ScrollRectEx::OnDrag(const PointerEvent& event)
{
    _routeToParent ? Forward(&IDragHandler::OnDrag, event) : ScrollView::OnDrag(event);
}

void ScrollRectEx::OnEndDrag(const PointerEvent& event)
{
    // Both are told, since a second finger may have changed the route. Only the one that this finger drags takes note.
    Forward(&IDragHandler::OnEndDrag, event);
    ScrollView::OnEndDrag(event);
    _routeToParent = false;
}

void ScrollRectEx::Forward(void (IDragHandler::*step)(const PointerEvent&), const PointerEvent& event) const
{
    // A strip sits in a card and the card in the list's content, so the list is seldom the direct parent.
    SendToHandlers(FindHandlerNode<IDragHandler>(GetNode().Parent()), step, event);
}

TUCKAWAY_COMPONENT(ScrollRectEx);

}  // namespace tuckaway
