/*
 * Reads a step's authored fields, each of them optional, so one left out keeps the header's
 * default; `Speed` is not among them.
 */
#include "game/Scenery/Hulks/MoverAction.h"

#include "engine/scene/Authoring.h"

namespace tuckaway {

void MoverAction::Describe(Fields& fields)
{
    fields.Optional("ActionType", ActionType);
    fields.Optional("MovePointTransform", MovePointTransform);
    fields.Optional("Delay", Delay);
    fields.Optional("Side", Side);
    fields.Optional("CustomValue", CustomValue);
    fields.Optional("CustomDelay", CustomDelay);
}

}  // namespace tuckaway
