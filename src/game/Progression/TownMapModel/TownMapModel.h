#pragma once

#include "engine/core/Event.h"
#include "game/Progression/TownMapModel/BuildingData.h"

#include <map>
#include <optional>
#include <vector>

namespace tuckaway {

class AnalyticsService;
class BuildingsConfig;
class DailyQuestConfig;
class DailyQuestModel;
class Fields;
class GameConfiguration;
class OrdersModel;
class PlayerConfigTown;
class PlayerInfo;
class QuestsModel;
class TournamentsModel;

struct TownMapCharacterData {
    tuckaway::CharacterId CharacterId = tuckaway::CharacterId::Hero;
    /// The id of the last part bought, or 0.
    int Stady = 0;

    void Describe(Fields& fields);
    bool operator==(const TownMapCharacterData&) const = default;
};

/// The save block "TownMapData".
struct TownMapData {
    std::vector<TownMapCharacterData> Datas;

    void Describe(Fields& fields);
    /// False for a loaded record that no game could have written.
    bool IsUsable() const;
};

/// How far the town is built. It is the one place where coins become buildings, and each coin spent here is a point of
/// XP, so it drives the player's level.
class TownMapModel final : public Object {
public:
    TownMapModel(BuildingsConfig& buildingsConfig, PlayerInfo& playerInfo, OrdersModel& ordersModel,
                 GameConfiguration& gameConfiguration, DailyQuestModel& dailyQuestModel, QuestsModel& questsModel,
                 PlayerConfigTown& playerConfigTown, DailyQuestConfig& dailyQuestConfig,
                 TournamentsModel& tournamentsModel, AnalyticsService& analytics);

    /// Leaves out a saved building that the table does not have, or whose last part it does not have.
    std::vector<BuildingData> GetBuildingDatas() const;
    /// Always those of `Daily`, `Quests` and `Tournaments`, in that order.
    std::vector<BuildingFeatureData> GetFeatureDatas() const;
    bool HasBuildedCharacter(CharacterId characterId) const;
    /// 0 for a character whom no level brings.
    int GetCharacterUnlockLevel(CharacterId characterId) const;

    /// Buys the next part. The player's level events are raised before the building has it.
    BuildingUpgradeResult UpgradeBuilding(CharacterId characterId);
    /// Throws `std::out_of_range` for a feature other than `Daily` and `Quests`.
    BuildingUpgradeResult UpgradeFeatureBuilding(FeatureType featureType);

    void SetFromSave(TownMapData saveData);
    const TownMapData& GetSaveData() const { return _data; }

    /// With `needSave`, which is always true. A feature's purchase is saved by the feature's own model.
    Event<bool> Changed;

private:
    void Prepare();
    TownMapCharacterData* FindEntry(CharacterId characterId);
    std::optional<BuildingData> GetBuildingData(const TownMapCharacterData& entry) const;
    BuildingFeatureData GetFeatureData(FeatureType featureType, bool bought, bool unlocked, int unlockLevel) const;
    int GetFeaturePrice(FeatureType featureType) const;
    void SendPurchase(const std::string& buildingId, int coins, int buildingLevel);

    const BuildingsConfig& _buildingsConfig;
    PlayerInfo& _playerInfo;
    OrdersModel& _ordersModel;
    const GameConfiguration& _gameConfiguration;
    DailyQuestModel& _dailyQuestModel;
    QuestsModel& _questsModel;
    const DailyQuestConfig& _dailyQuestConfig;
    TournamentsModel& _tournamentsModel;
    AnalyticsService& _analytics;

    const std::map<CharacterId, int> _characterUnlockLevels;
    TownMapData _data;
};

}  // namespace tuckaway
