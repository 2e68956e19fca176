/*
 * Spawns an item from the pool of its kind and puts it in a pooled holder, and on the way back
 * returns each to its own pool. The kind's row is found by a linear search on the type.
 */
#include "game/Collectables/CollectablePools.h"

#include "engine/scene/Pool.h"
#include "game/Collectables/CollectableItem.h"
#include "game/Collectables/CollectableItemBase.h"
#include "game/Collectables/CollectableKinds.h"

#include <stdexcept>

namespace tuckaway {

namespace {

const CollectableKind& KindOf(CollectableItemType type, const char* argumentName)
{
    const auto kinds = CollectableKinds();
    const auto kind = std::ranges::find(kinds, type, &CollectableKind::type);
    if (kind == kinds.end()) {
        throw std::out_of_range(argumentName);
    }
    return *kind;
}

}  // namespace

CollectablePools::CollectablePools(Scene& scene, Pool<CollectableItemBase>& basePool)
    : _kindPools(scene.Services()), _basePool(basePool)
{}

ICollectable& CollectablePools::Spawn(CollectableItemType itemType, float sizeScale)
{
    // The item comes first, so a type without a pool throws before a holder is taken.
    ICollectableItem& item = SpawnItem(itemType);
    CollectableItemBase& holder = _basePool.Spawn();
    holder.Create(item, itemType, sizeScale);
    return holder;
}

ICollectableItem& CollectablePools::SpawnItem(CollectableItemType itemType)
{
    return KindOf(itemType, "itemType").spawn(_kindPools);
}

void CollectablePools::Despawn(ICollectable& item)
{
    // Reset cuts the holder's subscription while the pair is still joined; the item and its type
    // stay readable for the next two lines.
    item.Reset();
    auto& kindItem = static_cast<CollectableItem&>(item.GetItem());
    KindOf(item.GetItemType(), "item").despawn(_kindPools, kindItem);
    kindItem.ResetItem();
    _basePool.Despawn(static_cast<CollectableItemBase&>(item));
}

}  // namespace tuckaway
