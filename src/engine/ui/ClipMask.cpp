/*
 * Clips the widget state to this node's own rectangle.
 */
#include "engine/ui/ClipMask.h"

#include "engine/scene/Authoring.h"

namespace tuckaway {

void ClipMask::Modify(WidgetState& state) const
{
    state.ClipTo(GetRectTransform().LocalRect());
}

TUCKAWAY_COMPONENT(ClipMask);

}  // namespace tuckaway
