/*
 * Makes the ordinary ordered item a component; PulsingItem does the work.
 */
#include "game/Collectables/Kinds/CollectableItemCommon.h"

#include "engine/scene/Authoring.h"

namespace tuckaway {

TUCKAWAY_COMPONENT(CollectableItemCommon);

}  // namespace tuckaway
