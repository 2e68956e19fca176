/*
 * Multiplies alpha and combines the switches with "and", so a group at 0.5 inside another at 0.5
 * shows at 0.25, and cannot turn on what the outer one turned off.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Authoring.h"

namespace tuckaway {

void CanvasGroup::Describe(Fields& fields)
{
    fields.Optional("alpha", _alpha);
    fields.Optional("interactable", _interactable);
    fields.Optional("blocks", _blocks);
}

void CanvasGroup::Modify(WidgetState& state) const
{
    state.tint.a *= _alpha;
    state.interactable &= _interactable;
    state.takesPointer &= _blocks;
}

TUCKAWAY_COMPONENT(CanvasGroup);

}  // namespace tuckaway
