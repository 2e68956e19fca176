/*
 * Finds the nearest canvas above to decide whether this one is a layer and whether it is shown,
 * and enters itself in the current `UiRoot` once built.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/UiRoot.h"

namespace tuckaway {

namespace {

// Starts at the parent, so a canvas never finds itself.
const Canvas* OuterCanvas(const Canvas& canvas)
{
    const Node* parent = canvas.GetNode().Parent();
    return parent ? parent->GetInParents<Canvas>() : nullptr;
}

}  // namespace

void Canvas::Describe(Fields& fields)
{
    fields.Optional("order", _order);
}

bool Canvas::IsLayer() const
{
    // Tests whether an order was given, not its value, so 0 also makes a layer.
    return _order || !OuterCanvas(*this);
}

bool Canvas::IsShown() const
{
    if (!IsActiveAndEnabled()) {
        return false;
    }
    const Canvas* outer = OuterCanvas(*this);
    return !outer || outer->IsShown();
}

void Canvas::OnBuilt()
{
    Widget::OnBuilt();
    UiRoot::Current()._canvases.emplace_back(this);
}

TUCKAWAY_COMPONENT(Canvas);
TUCKAWAY_SHORTHAND(canvas, Canvas, "order");

}  // namespace tuckaway
