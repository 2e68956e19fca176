/*
 * May mirror the whole node, so whatever hangs under it turns too.
 */
#include "game/Collectables/Kinds/CollectableBee.h"

#include "engine/scene/Authoring.h"

namespace tuckaway {

void CollectableBee::ChooseLook(const ItemSetup&)
{
    MaybeMirror(GetNode());
}

TUCKAWAY_COMPONENT(CollectableBee);

}  // namespace tuckaway
