#pragma once

#include "engine/scene/Template.h"
#include "game/Core/CollectableItemType.h"

#include <span>

namespace tuckaway {

class CollectableItem;
class Container;

/// Ties an item type to the pool of its class.
struct CollectableKind {
    CollectableItemType type;
    void (*bindPool)(Container& container, Template which);
    CollectableItem& (*spawn)(Container& container);
    void (*despawn)(Container& container, CollectableItem& item);
};

/// Every type but the spider.
std::span<const CollectableKind> CollectableKinds();

}  // namespace tuckaway
