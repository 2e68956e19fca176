/*
 * Turns the coins once spent on rooms into town progress: the sum first buys building parts, then,
 * with the prices of the unlocked features added, climbs the level table. `Migrate` drives both
 * steps, and everything is gathered in `_data`. The order matters: the parts are chosen for the
 * characters of the old level, before the climb adds more of them. The caller reads the result and
 * applies it.
 */
#include "game/Progression/Orders/Migrator.h"

#include "engine/core/Log.h"
#include "game/Configs/BuildingsConfig.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Configs/OrdersConfig.h"
#include "game/Configs/PlayerConfigTown.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "game/Progression/RoomsModel/RoomModel.h"

namespace tuckaway {

namespace {

/// The levels at which the house's versions opened the two features.
constexpr int OldDailyLevel = 2;
constexpr int OldQuestsLevel = 3;

}  // namespace

Migrator::Migrator(const OrdersConfig& ordersConfig, const RoomModel& roomModel, const PlayerInfo& playerInfo,
                   const BuildingsConfig& buildingsConfig, const PlayerConfigTown& playerConfigTown,
                   const GameConfiguration& gameConfig)
    : _ordersConfig(ordersConfig), _roomModel(roomModel), _playerInfo(playerInfo), _buildingsConfig(buildingsConfig),
      _playerConfigTown(playerConfigTown), _gameConfig(gameConfig)
{}

bool Migrator::Migrate()
{
    // A refused save leaves `BuildedParts` without a value, even after an earlier conversion.
    _data = {};
    if (_roomModel.BoughtElementsCount() == 0) {
        return false;
    }
    const int spent = _roomModel.BoughtItemsCost();
    const int oldLevel = _playerInfo.CurrentPlayerLevel();

    _data.CharacterIds = OrderedSet(_ordersConfig.GetAvailableCharacterIds(oldLevel));
    _data.BuildedParts = BuyCheapestParts(spent);
    Log::Info("MIGRATOR SPENT {} {}", spent, oldLevel);

    _data.DailyUnlocked = oldLevel >= OldDailyLevel;
    _data.QuestsUnlocked = oldLevel >= OldQuestsLevel;
    const int xp = spent + (_data.DailyUnlocked ? _gameConfig.DailyFeaturePrice() : 0) +
                   (_data.QuestsUnlocked ? _gameConfig.QuestFeaturePrice() : 0);
    Log::Info("MIGRATOR SPENT F {} {} {} {}", oldLevel, xp, _data.DailyUnlocked, _data.QuestsUnlocked);

    ClimbLevels(xp);
    // A climb that ends at level 0 still gives a player who was above it level 1, with the XP left
    // as it is.
    if (_data.NewLevel == 0 && oldLevel > 0) {
        _data.NewLevel = 1;
    }
    Log::Info("MIGRATOR NEW {} {}", _data.NewLevel, _data.NewXP);
    return true;
}

std::vector<MigrationBuildingData> Migrator::BuyCheapestParts(int coins) const
{
    // Parts of equal cost all stay in a multimap; a map would keep one of them.
    std::multimap<int, MigrationBuildingData> byCost;
    for (const CharacterId character : _data.CharacterIds) {
        if (const BuildingConfig* building = _buildingsConfig.GetConfig(character)) {
            for (const BuildingPart& part : building->Parts) {
                byCost.insert({part.Cost, {building->CharacterId, part.Id, part.Cost}});
            }
        }
    }

    // The last part is granted even when what is left does not cover it.
    std::vector<MigrationBuildingData> parts;
    // With 100 coins and costs of 40, 50 and 70, all three are granted: 60 are left, then 10, then
    // -60 ends the loop.
    for (auto next = byCost.begin(); next != byCost.end() && coins > 0; ++next) {
        parts.push_back(next->second);
        coins -= next->first;
    }
    return parts;
}

void Migrator::ClimbLevels(int xp)
{
    for (int level = 0; level < _playerConfigTown.LevelsCount(); ++level) {
        const PlayerXPLevelTown* row = _playerConfigTown.GetPlayerXpLevel(level);
        // The comparison is strict: 50 XP against rows of 20 and 30 passes the first, and stops at
        // the second with 30 left.
        if (!row || row->Spend >= xp) {
            break;
        }
        if (row->CharacterId != 0) {
            _data.CharacterIds.insert(static_cast<CharacterId>(row->CharacterId));
        }
        _data.NewLevel = row->Level;
        xp -= row->Spend;
    }
    _data.NewXP = xp;
}

}  // namespace tuckaway
