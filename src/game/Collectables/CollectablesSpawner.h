#pragma once

#include "engine/render/Sprite.h"
#include "game/Collectables/ICollectable.h"

#include <set>

namespace tuckaway {

class CollectablePools;
class GameConfiguration;
class ICameraController;
class SpawnPoint;

/// Puts a level's items on its spawn points and knows which are still there. Findable items count towards the level;
/// event items belong to a tournament and are never hinted at or taken by a magnet.
///
/// Every accepted tap locks it, and leaves the item's point taken: the level releases both.
class CollectablesSpawner final : public Object {
public:
    CollectablesSpawner(CollectablePools& collectablePools, ICameraController& cameraController,
                        const CharactersConfig& charactersConfig, const GameConfiguration& gameConfig,
                        const SpecialOrderConfig& specialOrderConfig);

    bool Locked() const { return locked; }
    void SetLocked(bool value);
    bool Active() const { return _active; }
    void SetActive(bool active);
    /// A findable item is on the field.
    bool IsCollectables() const { return !_collectableItems.empty(); }
    const std::vector<Ref<ICollectable>>& CollectableItems() const { return _collectableItems; }
    const std::vector<Ref<ICollectable>>& EventItems() const { return _eventItems; }

    /// Uses the points that lie inside `bounds`.
    void Init(const std::vector<Ref<SpawnPoint>>& spawnPoints, const Rect& bounds);
    /// Places one item for each id while points are free, and returns how many. With `checkFarDistance` it keeps to
    /// points outside `cameraBounds` if there are any. It keeps clear of the world boxes `covered` as well, behind
    /// which the screen's buttons and bars would take the taps, while other points are free.
    int AddCollectables(CollectableItemType itemType, CharacterId characterId, const std::vector<int>& items,
                        const Rect& cameraBounds, float cameraMaxSqrSize, bool checkFarDistance, bool events,
                        const std::vector<Rect>& covered = {});
    /// Collects the nearest three, locked or not.
    void UseMagnetBooster(Vec2 from);
    bool GetNearestItem(Vec2 from, Ref<ICollectable>& item) const;
    /// True only when it chose afresh: until that item is found, it is given again with false.
    bool GetHintItem(Vec2 from, Ref<ICollectable>& item);
    void ClearHintItem() { _hintItem = nullptr; }
    void FreePoint(int index);
    void StopBlink();
    /// The ids of the findable items on the field.
    const std::set<int>& GetCollectablesItemsIndexHashSet() const { return _collectableItemsIndexHashSet; }
    Sprite GetItemSprite(CharacterId characterId, int itemId) const;
    /// Does nothing for an item that is gone.
    void Despawn(const Ref<ICollectable>& collectable);
    void Dispose();

    Event<Ref<ICollectable>> OnCollect;
    Event<Ref<ICollectable>> OnEventItemCollect;
    /// Once for each use, also when it took nothing.
    Event<std::vector<Ref<ICollectable>>> OnMagnetCollect;

private:
    std::vector<SpawnPoint*> FreePoints(const Rect& cameraBounds, bool checkFarDistance,
                                        const std::vector<Rect>& covered) const;
    void AddCollectable(SpawnPoint& point, CollectableItemType itemType, CharacterId characterId, int itemId,
                        bool events);
    void CollectableOnOnCollect(Ref<ICollectable> item, bool forMagnet);
    bool Take(const Ref<ICollectable>& item, std::vector<Ref<ICollectable>>& from);
    std::vector<Ref<ICollectable>> AllItems() const;
    void ResizeColliders();

    CollectablePools& _collectablePools;
    ICameraController& _cameraController;
    const CharactersConfig& _charactersConfig;
    const GameConfiguration& _gameConfig;
    const SpecialOrderConfig& _specialOrderConfig;
    std::vector<Ref<SpawnPoint>> _spawnPoints;
    std::vector<Ref<ICollectable>> _collectableItems;
    std::vector<Ref<ICollectable>> _eventItems;
    std::set<int> _collectableItemsIndexHashSet;
    bool _localUnlocked = false;
    Ref<ICollectable> _hintItem;
    bool _active = false;
    bool locked = false;
    float _itemsScale = 1;
};

}  // namespace tuckaway
