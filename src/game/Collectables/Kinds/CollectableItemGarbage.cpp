/*
 * Takes a random picture from the special order's config, and its drawing order from the setup, so
 * litter sorts where it was placed.
 */
#include "game/Collectables/Kinds/CollectableItemGarbage.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Authoring.h"
#include "game/Configs/SpecialOrderConfig.h"

namespace tuckaway {

void CollectableItemGarbage::ChooseLook(const ItemSetup& setup)
{
    _spriteRenderer->SetSortingOrder(setup.sortingOrder);
    SetSprite(setup.specialOrderConfig.GetRandomSprite());
}

TUCKAWAY_COMPONENT(CollectableItemGarbage);

}  // namespace tuckaway
