/*
 * Registers the component with its one field, and `wear` as a shorthand for that field.
 */
#include "game/Scenery/CharacterStylization/DressCode.h"

#include "engine/scene/Authoring.h"

namespace tuckaway {

void DressCode::Describe(Fields& fields)
{
    fields("outfit", _outfit);
}

TUCKAWAY_COMPONENT(DressCode);
TUCKAWAY_SHORTHAND(wear, DressCode, "outfit");

}  // namespace tuckaway
