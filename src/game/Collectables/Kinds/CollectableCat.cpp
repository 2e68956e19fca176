/*
 * Makes the cat a component; its look comes from DressedItem.
 */
#include "game/Collectables/Kinds/CollectableCat.h"

#include "engine/scene/Authoring.h"

namespace tuckaway {

TUCKAWAY_COMPONENT(CollectableCat);

}  // namespace tuckaway
