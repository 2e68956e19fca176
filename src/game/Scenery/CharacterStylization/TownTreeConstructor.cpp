/*
 * Registers the component type, which adds no fields of its own.
 */
#include "game/Scenery/CharacterStylization/TownTreeConstructor.h"

#include "engine/scene/Authoring.h"

namespace tuckaway {

TUCKAWAY_COMPONENT(TownTreeConstructor);

}  // namespace tuckaway
