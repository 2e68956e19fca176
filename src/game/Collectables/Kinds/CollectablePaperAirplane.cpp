/*
 * Makes the paper aeroplane a component; its look comes from DressedItem.
 */
#include "game/Collectables/Kinds/CollectablePaperAirplane.h"

#include "engine/scene/Authoring.h"

namespace tuckaway {

TUCKAWAY_COMPONENT(CollectablePaperAirplane);

}  // namespace tuckaway
