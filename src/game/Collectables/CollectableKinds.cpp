/*
 * Maps item types to the pools of their classes with a table built at compile time. Each row holds
 * plain function pointers that bind a pool, spawn from it and despawn into it, so callers such as
 * CollectablePools can handle an item knowing only its type and the CollectableItem base.
 */
#include "game/Collectables/CollectableKinds.h"

#include "engine/scene/Pool.h"
#include "game/Collectables/Kinds/CollectableBalloon.h"
#include "game/Collectables/Kinds/CollectableBanana.h"
#include "game/Collectables/Kinds/CollectableBee.h"
#include "game/Collectables/Kinds/CollectableBird.h"
#include "game/Collectables/Kinds/CollectableButterfly.h"
#include "game/Collectables/Kinds/CollectableCat.h"
#include "game/Collectables/Kinds/CollectableFlower.h"
#include "game/Collectables/Kinds/CollectableFrog.h"
#include "game/Collectables/Kinds/CollectableGuitar.h"
#include "game/Collectables/Kinds/CollectableItemCommon.h"
#include "game/Collectables/Kinds/CollectableItemGarbage.h"
#include "game/Collectables/Kinds/CollectableMushroom.h"
#include "game/Collectables/Kinds/CollectableNest.h"
#include "game/Collectables/Kinds/CollectablePaperAirplane.h"
#include "game/Collectables/Kinds/CollectableSnail.h"
#include "game/Collectables/Kinds/CollectableSweet.h"
#include "game/Collectables/Kinds/CollectableUmbrella.h"

namespace tuckaway {

namespace {

// Builds the row for one class. The lambdas capture nothing, which lets them turn into the plain
// function pointers of CollectableKind; the container therefore has to be passed in on each call.
template <class Item>
constexpr CollectableKind Kind(CollectableItemType type)
{
    return {type, BindPool<Item>,
            [](Container& container) -> CollectableItem& { return container.Get<Pool<Item>>().Spawn(); },
            [](Container& container, CollectableItem& item) {
                // The cast is unchecked: the item must have been spawned through the same row, or
                // it would enter a pool of another class.
                container.Get<Pool<Item>>().Despawn(static_cast<Item&>(item));
            }};
}

// Rows are looked up by type, so their order does not matter, but a second row for a type would
// never be found.
constexpr CollectableKind Kinds[]{
    Kind<CollectableItemCommon>(CollectableItemType::Common),
    Kind<CollectableBalloon>(CollectableItemType::Balloon),
    Kind<CollectableButterfly>(CollectableItemType::Butterfly),
    Kind<CollectableBee>(CollectableItemType::Bee),
    Kind<CollectableFlower>(CollectableItemType::Flower),
    Kind<CollectableMushroom>(CollectableItemType::Mushroom),
    Kind<CollectableFrog>(CollectableItemType::Frog),
    Kind<CollectableSnail>(CollectableItemType::Snail),
    Kind<CollectableBanana>(CollectableItemType::Banana),
    Kind<CollectableSweet>(CollectableItemType::Sweet),
    Kind<CollectableUmbrella>(CollectableItemType::Umbrella),
    Kind<CollectableCat>(CollectableItemType::Cat),
    Kind<CollectableBird>(CollectableItemType::Bird),
    Kind<CollectableGuitar>(CollectableItemType::Guitar),
    Kind<CollectablePaperAirplane>(CollectableItemType::PaperAirplane),
    Kind<CollectableNest>(CollectableItemType::Nest),
    Kind<CollectableItemGarbage>(CollectableItemType::Garbage),
};

}  // namespace

std::span<const CollectableKind> CollectableKinds()
{
    // The table has static storage, so the span stays valid for the whole run.
    return Kinds;
}

}  // namespace tuckaway
