#pragma once

#include "game/Collectables/ICollectable.h"

namespace tuckaway {

class CollectableItemBase;
class Container;
class Scene;
template <class T>
class Pool;

/// Joins a pooled holder and a pooled item of some kind, and takes them apart again. `LevelsTemplateInstaller` binds
/// the pools. A kind that has none, the spider, is a `std::out_of_range`.
class CollectablePools {
public:
    CollectablePools(Scene& scene, Pool<CollectableItemBase>& basePool);

    ICollectable& Spawn(CollectableItemType itemType, float sizeScale);
    ICollectableItem& SpawnItem(CollectableItemType itemType);
    void Despawn(ICollectable& item);

private:
    Container& _kindPools;
    Pool<CollectableItemBase>& _basePool;
};

}  // namespace tuckaway
