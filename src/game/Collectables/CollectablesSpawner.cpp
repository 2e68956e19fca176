/*
 * Places items on free spawn points and tracks them in two lists, findable and event items, until
 * they are collected. A tap travels from the item through its holder to CollectableOnOnCollect,
 * which drops the item from its list, locks the spawner and raises the event for that list. Init
 * has to come first, since it supplies the points and the item scale and lifts the lock. After a
 * collection, taps are refused until SetLocked(false), and the point stays taken until FreePoint.
 */
#include "game/Collectables/CollectablesSpawner.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/Collectables/CollectablePools.h"
#include "game/Collectables/SpawnPoint.h"
#include "game/Configs/CharactersConfig.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Helpers/LogText.h"
#include "game/Infrastructure/CameraController/ICameraController.h"

namespace tuckaway {

namespace {

// An upper limit: with two findable items left, a magnet takes two.
constexpr std::size_t MagnetReach = 3;
/// Around an item's foot, at its full size: what any kind draws, a balloon's string and all.
constexpr Rect ItemBox{{-0.45f, -0.1f}, {0.45f, 1.1f}};

}  // namespace

CollectablesSpawner::CollectablesSpawner(CollectablePools& collectablePools, ICameraController& cameraController,
                                         const CharactersConfig& charactersConfig, const GameConfiguration& gameConfig,
                                         const SpecialOrderConfig& specialOrderConfig)
    : _collectablePools(collectablePools), _cameraController(cameraController), _charactersConfig(charactersConfig),
      _gameConfig(gameConfig), _specialOrderConfig(specialOrderConfig)
{}

void CollectablesSpawner::SetLocked(bool value)
{
    Log::Info("SPAWNER LOCK {}", FlagText(value));
    locked = value;
}

// Activity and lock move together here, but a lock set later by a collection leaves the spawner
// active.
void CollectablesSpawner::SetActive(bool active)
{
    _active = active;
    SetLocked(!active);
}

void CollectablesSpawner::Init(const std::vector<Ref<SpawnPoint>>& spawnPoints, const Rect& bounds)
{
    _spawnPoints.clear();
    for (const Ref<SpawnPoint>& point : spawnPoints) {
        if (bounds.Contains(point->GetPosition())) {
            // Numbers count only the points kept, without gaps: if the third of five lies outside
            // the bounds, the fourth gets index 2. FreePoint searches by these numbers.
            point->Index = static_cast<int>(_spawnPoints.size());
            _spawnPoints.push_back(point);
        }
    }
    _collectableItems.clear();
    _eventItems.clear();
    _collectableItemsIndexHashSet.clear();
    _cameraController.ZoomChanged.Subscribe(this, &CollectablesSpawner::ResizeColliders);
    SetActive(true);
    // The configured size is a percentage, so 80 gives 0.8.
    _itemsScale = static_cast<float>(_gameConfig.ItemsSize()) / 100;
}

// Stops when either the ids or the points run out: five ids and three candidates place three items
// and return 3. Points are drawn at random, and each leaves the candidates once used, so no two
// items share one. An inactive spawner places nothing.
int CollectablesSpawner::AddCollectables(CollectableItemType itemType, CharacterId characterId,
                                         const std::vector<int>& items, const Rect& cameraBounds, float,
                                         bool checkFarDistance, bool events, const std::vector<Rect>& covered)
{
    if (!_active) {
        return 0;
    }
    std::vector<SpawnPoint*> candidates = FreePoints(cameraBounds, checkFarDistance, covered);
    int placed = 0;
    for (const int itemId : items) {
        if (candidates.empty()) {
            break;
        }
        SpawnPoint* point = Random::Element(candidates);
        AddCollectable(*point, itemType, characterId, itemId, events);
        point->IsFree = false;
        std::erase(candidates, point);
        ++placed;
    }
    return placed;
}

void CollectablesSpawner::UseMagnetBooster(Vec2 from)
{
    // Take locks the spawner with the first item, so without this flag the second and third would
    // be refused.
    _localUnlocked = true;
    std::vector<Ref<ICollectable>> taken;
    Ref<ICollectable> item;
    while (taken.size() < MagnetReach && GetNearestItem(from, item)) {
        CollectableOnOnCollect(item, true);
        taken.push_back(item);
    }
    // Raised once with the whole batch, because the magnet's items skip OnCollect. The flag is
    // still set while the listeners run.
    OnMagnetCollect.Raise(std::move(taken));
    _localUnlocked = false;
}

// Compares squared distances, which order the items just as distances do. With no findable items
// min_element returns the end, so the result is dereferenced only after the check, and the item
// becomes null.
bool CollectablesSpawner::GetNearestItem(Vec2 from, Ref<ICollectable>& item) const
{
    const auto nearest = std::ranges::min_element(_collectableItems, {}, [from](const Ref<ICollectable>& other) {
        return (PositionOf(other) - from).SqrLength();
    });
    item = IsCollectables() ? *nearest : nullptr;
    return IsCollectables();
}

bool CollectablesSpawner::GetHintItem(Vec2 from, Ref<ICollectable>& item)
{
    // The search runs only when no hint is held, so a held hint stays even if another item is now
    // nearer.
    const bool chosen = !_hintItem && GetNearestItem(from, _hintItem);
    item = _hintItem;
    return chosen;
}

void CollectablesSpawner::FreePoint(int index)
{
    Log::Info("FREE POINT {}", index);
    for (const Ref<SpawnPoint>& point : _spawnPoints) {
        if (point->Index == index) {
            point->IsFree = true;
        }
    }
}

void CollectablesSpawner::StopBlink()
{
    for (const Ref<ICollectable>& item : _collectableItems) {
        if (item) {
            item->Blink(false);
        }
    }
}

Sprite CollectablesSpawner::GetItemSprite(CharacterId characterId, int itemId) const
{
    return _charactersConfig.GetCharacterItemIcon(characterId, itemId);
}

void CollectablesSpawner::Despawn(const Ref<ICollectable>& collectable)
{
    if (collectable) {
        _collectablePools.Despawn(*collectable);
    }
}

void CollectablesSpawner::Dispose()
{
    // Unsubscribes while the lists still lead to the items; once they are cleared there is no way
    // to reach them.
    for (const Ref<ICollectable>& item : AllItems()) {
        item->OnCollect.Unsubscribe(this);
    }
    _collectableItems.clear();
    _eventItems.clear();
    _collectableItemsIndexHashSet.clear();
    _cameraController.ZoomChanged.Unsubscribe(this);
}

// Collects the free points, prefers those out of the camera's view when asked to, then drops the
// covered ones. If every candidate is covered, the list is kept whole, so that items can still be
// placed.
std::vector<SpawnPoint*> CollectablesSpawner::FreePoints(const Rect& cameraBounds, bool checkFarDistance,
                                                         const std::vector<Rect>& covered) const
{
    // Tests the space an item takes up, not just its foot. At a scale of 0.8 the box around a
    // point at (2, 1) runs from (1.64, 0.92) to (2.36, 1.88).
    const Rect box{ItemBox.min * _itemsScale, ItemBox.max * _itemsScale};
    const auto isCovered = [&](const SpawnPoint* point) {
        const Rect item{point->GetPosition() + box.min, point->GetPosition() + box.max};
        return std::ranges::any_of(covered, [&](const Rect& area) { return area.Overlaps(item); });
    };
    std::vector<SpawnPoint*> free;
    std::vector<SpawnPoint*> unseen;
    for (const Ref<SpawnPoint>& point : _spawnPoints) {
        if (point->IsFree) {
            free.push_back(point.Get());
            if (checkFarDistance && !cameraBounds.Contains(point->GetPosition())) {
                unseen.push_back(point.Get());
            }
        }
    }
    std::vector<SpawnPoint*>& candidates = unseen.empty() ? free : unseen;
    if (!std::ranges::all_of(candidates, isCovered)) {
        std::erase_if(candidates, isCovered);
    }
    return candidates;
}

void CollectablesSpawner::AddCollectable(SpawnPoint& point, CollectableItemType itemType, CharacterId characterId,
                                         int itemId, bool events)
{
    ICollectable& item = _collectablePools.Spawn(itemType, _itemsScale);
    // The setup carries the current camera scale, so a new item need not wait for the next zoom
    // change to get the right collider size.
    item.Init(point.GetParentTransform(), point.GetPosition(), point.Lift(), point.Index,
              {point.SortingOrder(), itemId, _cameraController.GetRelativeScale(), _charactersConfig, characterId,
               _specialOrderConfig});
    item.OnCollect.Subscribe(this, &CollectablesSpawner::CollectableOnOnCollect);
    if (events) {
        _eventItems.emplace_back(item);
    } else {
        _collectableItems.emplace_back(item);
        // Event items stay out of this set, which covers findable ids only.
        _collectableItemsIndexHashSet.insert(itemId);
    }
}

// Handles both taps and magnet takes. A locked spawner ignores the call and leaves the item on the
// field, unless the magnet has set its flag.
void CollectablesSpawner::CollectableOnOnCollect(Ref<ICollectable> item, bool forMagnet)
{
    Log::Info("COLLECT {} {}", FlagText(_localUnlocked), FlagText(locked));
    if (locked && !_localUnlocked) {
        return;
    }
    if (Take(item, _collectableItems)) {
        const int itemId = item->GetItemId();
        // Several items may share an id, so it leaves the set only with the last of them: of two
        // items with id 4, the first one collected leaves 4 in place.
        if (std::ranges::none_of(_collectableItems,
                                 [itemId](const auto& other) { return other->GetItemId() == itemId; })) {
            _collectableItemsIndexHashSet.erase(itemId);
        }
        if (!forMagnet) {
            OnCollect.Raise(item);
        }
        // Lets the next GetHintItem choose afresh instead of pointing to an item already found.
        if (item == _hintItem) {
            ClearHintItem();
        }
    } else if (Take(item, _eventItems)) {
        OnEventItemCollect.Raise(item);
    }
}

// Returns false and changes nothing if the item is not in this list, which lets the caller try one
// list after the other. On success it locks the spawner and stops listening, so the item cannot be
// counted twice.
bool CollectablesSpawner::Take(const Ref<ICollectable>& item, std::vector<Ref<ICollectable>>& from)
{
    if (std::erase(from, item) == 0) {
        return false;
    }
    SetLocked(true);
    item->OnCollect.Unsubscribe(this);
    return true;
}

// Builds a new list, leaving out empty references, so callers can use the items without checking
// them.
std::vector<Ref<ICollectable>> CollectablesSpawner::AllItems() const
{
    std::vector<Ref<ICollectable>> items = _collectableItems;
    items.insert(items.end(), _eventItems.begin(), _eventItems.end());
    std::erase_if(items, [](const Ref<ICollectable>& item) { return !item; });
    return items;
}

// Runs on each zoom change for findable and event items alike.
void CollectablesSpawner::ResizeColliders()
{
    const float scale = _cameraController.GetRelativeScale();
    for (const Ref<ICollectable>& item : AllItems()) {
        item->ResizeCollider(scale);
    }
}

}  // namespace tuckaway
