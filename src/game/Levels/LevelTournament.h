#pragma once

#include "engine/render/Sprite.h"
#include "game/Core/CharacterId.h"
#include "game/Core/CollectableItemType.h"
#include "game/Core/CurrencyDataType.h"

#include <string>
#include <vector>

namespace tuckaway {

class CollectableItemsConfig;
class ILevelBehaviour;
class TournamentsModel;

/// A level's share of the running tournament: which of its items to hide, and who is told of a find.
class LevelTournament final {
public:
    /// The progress towards the next reward.
    struct Counters {
        int collected = 0;
        int needed = 0;
        CurrencyDataType rewardType{};
        Sprite itemIcon;
    };

    LevelTournament(ILevelBehaviour& levelBehaviour, TournamentsModel& tournamentsModel,
                    const CollectableItemsConfig& collectableItemsConfig);

    const std::vector<CollectableItemType>& GenerateItems() const { return _itemsList; }
    CharacterId GetCharacterId() const { return CharacterId::Hero; }
    Counters GetCounters() const;
    void CollectItem();

private:
    CollectableItemType ItemType() const;

    TournamentsModel& _tournamentsModel;
    const CollectableItemsConfig& _collectableItemsConfig;
    ILevelBehaviour& _levelBehaviour;
    std::string _levelName;
    std::vector<CollectableItemType> _itemsList;
};

}  // namespace tuckaway
