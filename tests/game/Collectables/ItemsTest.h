/*
 * Gives tests a spawner, spawn points written as text, and short calls to add, place and find
 * items. Start must come first, as it hands the spawner its points and bounds; Add and Place then
 * fill those points, and Find empties one again. The spawner lives in the persistent scene's
 * services, where the constructor binds it and Spawner() looks it up.
 */
#pragma once

#include "game/Collectables/CollectablePools.h"
#include "game/Collectables/CollectablesSpawner.h"
#include "game/Collectables/SpawnPoint.h"
#include "support/CameraTest.h"

namespace tuckaway {

/// A spawner with the game's own item templates.
class ItemsTest : public CameraTest {
protected:
    using Item = Ref<ICollectable>;

    ItemsTest()
    {
        Container& services = engine.Scenes().Persistent().Services();
        Make("template: items/pools");
        services.Bind<CollectablePools>();
        services.Bind<CollectablesSpawner>();
    }

    CollectablesSpawner& Spawner() { return engine.Scenes().Persistent().Services().Get<CollectablesSpawner>(); }

    /// `spots` is what to say of the spawn points, such as "places: [[0, 0]]".
    void Start(const std::string& spots)
    {
        const auto points = Make("children: [{template: items/spot, " + spots + "}]").GetAllInChildren<SpawnPoint>();
        // The bounds reach 20 units each way from the origin; a point beyond them gets no item.
        Spawner().Init({points.begin(), points.end()}, {{-20, -20}, {20, 20}});
    }

    // Returns how many items were placed, which can be fewer than the ids given.
    int Add(const std::vector<int>& ids, bool far = false, bool events = false,
            CollectableItemType type = CollectableItemType::Common)
    {
        return Spawner().AddCollectables(type, CharacterId::Farmer, ids, mainCamera.View(), 0, far, events);
    }

    Item Place(CollectableItemType type)
    {
        // Relies on a new item being appended to the end of the list. Without a free point it
        // throws, so a test that places repeatedly has to call Find in between.
        return Add({1}, false, false, type) == 1 ? Spawner().CollectableItems().back()
                                                 : throw std::logic_error("no room");
    }

    /// What a level does with a find.
    void Find(const Item& item)
    {
        item->Collect();
        item->PrepareToFly();
        // Collect has locked the spawner, and the next find would be ignored without this. The
        // point's index is read while the item is still out, before Despawn gives it back.
        Spawner().SetLocked(false);
        Spawner().FreePoint(item->GetSpawnPointIndex());
        Spawner().Despawn(item);
    }
};

}  // namespace tuckaway
