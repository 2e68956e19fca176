/*
 * Settles at construction how many tournament items the level hides, then reports each find to
 * both the tournament and the level behaviour. The counters are read from the model on every call
 * and so follow its progress, while the list of items stays as it was built.
 */
#include "game/Levels/LevelTournament.h"

#include "engine/core/Log.h"
#include "game/Configs/CollectableItemsConfig.h"
#include "game/Levels/LevelBehaviours/ILevelBehaviour.h"
#include "game/Progression/Tournaments/TournamentsModel.h"

#include <algorithm>

namespace tuckaway {

LevelTournament::LevelTournament(ILevelBehaviour& levelBehaviour, TournamentsModel& tournamentsModel,
                                 const CollectableItemsConfig& collectableItemsConfig)
    : _tournamentsModel(tournamentsModel), _collectableItemsConfig(collectableItemsConfig),
      _levelBehaviour(levelBehaviour), _levelName(levelBehaviour.GetLevelName())
{
    // The smaller limit wins: a level that wants 5 items with 3 available gets 3 entries, all of
    // the same type. At zero or below the list stays empty.
    const int count = std::min(levelBehaviour.GetEventItemsCount(), tournamentsModel.GetAvailableItemsCount());
    if (count > 0) {
        _itemsList.assign(count, ItemType());
        Log::Info("ADDED TOUR ITEMS {}", count);
    }
}

LevelTournament::Counters LevelTournament::GetCounters() const
{
    Counters counters;
    _tournamentsModel.GetCompleteStepCount(counters.collected);
    counters.needed = _tournamentsModel.GetNextRewardCount(counters.rewardType);
    // An item without a config entry leaves the icon at its default.
    if (const CollectableItemConfig* item = _collectableItemsConfig.GetItem(ItemType())) {
        counters.itemIcon = item->ItemDefaultIcon;
    }
    return counters;
}

void LevelTournament::CollectItem()
{
    _tournamentsModel.CollectItem(1, _levelName);
    _levelBehaviour.AddEventItem();
}

CollectableItemType LevelTournament::ItemType() const
{
    return static_cast<CollectableItemType>(_tournamentsModel.GetItemId());
}

}  // namespace tuckaway
