/*
 * Only registers the component, as its one method is empty and inline.
 */
#include "game/Scenery/PathBuilder/SteadyCar.h"

#include "engine/scene/Authoring.h"

namespace tuckaway {

TUCKAWAY_COMPONENT(SteadyCar);

}  // namespace tuckaway
