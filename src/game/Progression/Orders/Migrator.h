#pragma once

#include "engine/data/OrderedSet.h"
#include "game/Core/CharacterId.h"

#include <optional>
#include <vector>

namespace tuckaway {

class BuildingsConfig;
class GameConfiguration;
class OrdersConfig;
class PlayerConfigTown;
class PlayerInfo;
class RoomModel;

struct MigrationBuildingData {
    tuckaway::CharacterId CharacterId = tuckaway::CharacterId::Hero;
    int PartId = 0;
    int Cost = 0;

    bool operator==(const MigrationBuildingData&) const = default;
};

struct MigrationData {
    OrderedSet<CharacterId> CharacterIds;
    int NewLevel = 0;
    int NewXP = 0;
    /// Nothing when no save was converted.
    std::optional<std::vector<MigrationBuildingData>> BuildedParts;
    bool DailyUnlocked = false;
    bool QuestsUnlocked = false;
};

/// Works out what a save from the days of the house is worth in the town: the coins that went into its rooms are spent
/// again on the cheapest building parts, and count as XP. It changes nothing itself.
class Migrator final {
public:
    Migrator(const OrdersConfig& ordersConfig, const RoomModel& roomModel, const PlayerInfo& playerInfo,
             const BuildingsConfig& buildingsConfig, const PlayerConfigTown& playerConfigTown,
             const GameConfiguration& gameConfig);

    /// False for a save in which nothing was bought for a room.
    bool Migrate();
    const MigrationData& GetData() const { return _data; }

private:
    std::vector<MigrationBuildingData> BuyCheapestParts(int coins) const;
    void ClimbLevels(int xp);

    const OrdersConfig& _ordersConfig;
    const RoomModel& _roomModel;
    const PlayerInfo& _playerInfo;
    const BuildingsConfig& _buildingsConfig;
    const PlayerConfigTown& _playerConfigTown;
    const GameConfiguration& _gameConfig;
    MigrationData _data;
};

}  // namespace tuckaway
