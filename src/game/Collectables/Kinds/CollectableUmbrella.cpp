/*
 * Makes the umbrella a component; its look comes from DressedItem.
 */
#include "game/Collectables/Kinds/CollectableUmbrella.h"

#include "engine/scene/Authoring.h"

namespace tuckaway {

TUCKAWAY_COMPONENT(CollectableUmbrella);

}  // namespace tuckaway
