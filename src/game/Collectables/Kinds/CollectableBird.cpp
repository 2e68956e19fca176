/*
 * Makes the songbird a component; its look comes from DressedItem.
 */
#include "game/Collectables/Kinds/CollectableBird.h"

#include "engine/scene/Authoring.h"

namespace tuckaway {

TUCKAWAY_COMPONENT(CollectableBird);

}  // namespace tuckaway
