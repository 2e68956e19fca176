/*
 * Keeps a record for each character with the id of the last building part bought, and works out
 * from it, the price table and the player's coins what the town shows and sells. A save has to be
 * put in with `SetFromSave` before the orders are initialized, because `Prepare` then adds the
 * records that it lacks. The getters compute afresh on each call. A character's purchase is paid
 * and recorded here, while a feature's is left to the daily or quest model; both give XP equal to
 * the price.
 */
#include "game/Progression/TownMapModel/TownMapModel.h"

#include "engine/data/Fields.h"
#include "game/Configs/BuildingsConfig.h"
#include "game/Configs/DailyQuestConfig.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Configs/Lookup.h"
#include "game/Configs/PlayerConfigTown.h"
#include "game/Infrastructure/Analytics/AnalyticsService.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "game/Progression/DailyQuests/DailyQuestModel.h"
#include "game/Progression/Orders/OrdersModel.h"
#include "game/Progression/Quests/QuestsModel.h"
#include "game/Progression/Tournaments/TournamentsModel.h"

namespace tuckaway {

namespace {

/// A part of the Farmer's building that older versions had. Whoever stood at it goes back to the one before.
constexpr int RetiredFarmerPart = 2;

/// How many of the parts are built, or nothing when `stady` is none of them.
std::optional<std::size_t> CountBuilt(const std::vector<BuildingPart>& parts, int stady)
{
    // 0 means that nothing is built yet, so it is answered before the search and needs no part
    // with that id.
    if (stady == 0) {
        return 0;
    }
    // The count comes from the position and not from the id: with ids 1, 3 and 4, a `stady` of 3
    // is at index 1 and gives 2. That count is also the index of the next part.
    const auto last = std::ranges::find(parts, stady, &BuildingPart::Id);
    return last == parts.end() ? std::nullopt : std::optional<std::size_t>(last - parts.begin() + 1);
}

float ProgressTowards(int cost, int coins)
{
    // A price of 0 would divide by zero, so it counts as reached. 50 coins towards 200 give 0.25,
    // and 300 give 1.5, as nothing is capped here.
    return cost > 0 ? static_cast<float>(coins) / static_cast<float>(cost) : 1;
}

BuildingState StateForSale(int cost, int coins)
{
    return coins < cost ? BuildingState::NeedMoney : BuildingState::CanUpgrade;
}

}  // namespace

void TownMapCharacterData::Describe(Fields& fields)
{
    fields("CharacterId", CharacterId);
    fields("Stady", Stady);
}

void TownMapData::Describe(Fields& fields)
{
    fields("Datas", Datas);
}

bool TownMapData::IsUsable() const
{
    // Each entry finds itself in the count, so 1 means that no other entry has its character. A
    // list with no entries passes.
    return std::ranges::all_of(Datas, [this](const TownMapCharacterData& entry) {
        return entry.Stady >= 0 &&
               std::ranges::count(Datas, entry.CharacterId, &TownMapCharacterData::CharacterId) == 1;
    });
}

TownMapModel::TownMapModel(BuildingsConfig& buildingsConfig, PlayerInfo& playerInfo, OrdersModel& ordersModel,
                           GameConfiguration& gameConfiguration, DailyQuestModel& dailyQuestModel,
                           QuestsModel& questsModel, PlayerConfigTown& playerConfigTown,
                           DailyQuestConfig& dailyQuestConfig, TournamentsModel& tournamentsModel,
                           AnalyticsService& analytics)
    : _buildingsConfig(buildingsConfig), _playerInfo(playerInfo), _ordersModel(ordersModel),
      _gameConfiguration(gameConfiguration), _dailyQuestModel(dailyQuestModel), _questsModel(questsModel),
      _dailyQuestConfig(dailyQuestConfig), _tournamentsModel(tournamentsModel), _analytics(analytics),
      _characterUnlockLevels(playerConfigTown.GetCharactersLevels())
{
    // `Prepare` asks the orders for the migrated parts, so it waits until they are initialized.
    _ordersModel.OnInitialized.Subscribe(this, &TownMapModel::Prepare);
}

void TownMapModel::SetFromSave(TownMapData saveData)
{
    _data = std::move(saveData);

    TownMapCharacterData* farmer = FindEntry(CharacterId::Farmer);
    if (farmer && farmer->Stady == RetiredFarmerPart) {
        const BuildingConfig* building = _buildingsConfig.GetConfig(CharacterId::Farmer);
        // The step back from 2 to 1 is taken just when the table has no part 2 for the Farmer;
        // otherwise the saved value is valid and stays.
        if (!building || !CountBuilt(building->Parts, RetiredFarmerPart)) {
            farmer->Stady = RetiredFarmerPart - 1;
        }
    }
}

void TownMapModel::Prepare()
{
    // One run is enough: a later raise of the event must not clear the progress and replay the
    // migration.
    _ordersModel.OnInitialized.Unsubscribe(this);

    bool changed = false;
    // The reference points into the vector and holds until the next entry is added, so use it at
    // once.
    const auto entryOf = [&](CharacterId character) -> TownMapCharacterData& {
        if (TownMapCharacterData* entry = FindEntry(character)) {
            return *entry;
        }
        changed = true;
        return _data.Datas.emplace_back(character, 0);
    };

    // Migrated parts replace the saved list as a whole, so it is emptied before they are entered.
    if (const auto& migratedParts = _ordersModel.GetMigrationBuildingsParts()) {
        _data.Datas.clear();
        changed = true;
        for (const MigrationBuildingData& part : *migratedParts) {
            int& stady = entryOf(part.CharacterId).Stady;
            // Parts of one character may come in whatever order, and the highest id wins: 1, 3 and
            // 2 leave 3.
            stady = std::max(stady, part.PartId);
        }
    }
    // Buildings that the save does not know start at 0. Without an entry `UpgradeBuilding` would
    // answer `Error` for them.
    for (const BuildingConfig& building : _buildingsConfig.GetConfigs()) {
        entryOf(building.CharacterId);
    }
    if (changed) {
        Changed.Raise(true);
    }
}

TownMapCharacterData* TownMapModel::FindEntry(CharacterId characterId)
{
    const auto found = std::ranges::find(_data.Datas, characterId, &TownMapCharacterData::CharacterId);
    return found == _data.Datas.end() ? nullptr : &*found;
}

bool TownMapModel::HasBuildedCharacter(CharacterId characterId) const
{
    const auto* entry = FindFirst(_data.Datas, &TownMapCharacterData::CharacterId, characterId);
    return entry && entry->Stady != 0;
}

int TownMapModel::GetCharacterUnlockLevel(CharacterId characterId) const
{
    const auto found = _characterUnlockLevels.find(characterId);
    return found == _characterUnlockLevels.end() ? 0 : found->second;
}

std::vector<BuildingData> TownMapModel::GetBuildingDatas() const
{
    std::vector<BuildingData> buildings;
    for (const TownMapCharacterData& entry : _data.Datas) {
        if (const std::optional<BuildingData> building = GetBuildingData(entry)) {
            buildings.push_back(*building);
        }
    }
    return buildings;
}

std::optional<BuildingData> TownMapModel::GetBuildingData(const TownMapCharacterData& entry) const
{
    // Not `GetConfig`, which would log the same stray entry whenever the town is drawn.
    const auto* config = FindFirst(_buildingsConfig.GetConfigs(), &BuildingConfig::CharacterId, entry.CharacterId);
    if (!config || config->Parts.empty()) {
        return std::nullopt;
    }

    BuildingData building{.CharacterId = entry.CharacterId, .StadyId = entry.Stady};
    // The defaults already describe a locked building, with progress 1 and cost 0, so just the
    // character and the saved part id are filled in.
    if (!_ordersModel.GetAvailableCharacters().contains(entry.CharacterId)) {
        return building;
    }

    std::vector<BuildingPart> parts = config->Parts;
    std::ranges::sort(parts, {}, &BuildingPart::Id);
    const std::optional<std::size_t> built = CountBuilt(parts, entry.Stady);
    if (!built) {
        return std::nullopt;
    }
    // Checked before the next part is read: for the last part `*built` equals the size and would
    // be past the end. With parts 1, 2 and 3 and a `Stady` of 1, `*built` is 1 and `parts[1]` is
    // part 2.
    if (entry.Stady == parts.back().Id) {
        building.State = BuildingState::Full;
    } else {
        building.Cost = parts[*built].Cost;
        building.Progress = ProgressTowards(building.Cost, _playerInfo.Coins());
        building.State = StateForSale(building.Cost, _playerInfo.Coins());
    }
    return building;
}

std::vector<BuildingFeatureData> TownMapModel::GetFeatureDatas() const
{
    const bool hasTournament = _tournamentsModel.IsActive() || _tournamentsModel.IsNotFinished();
    return {
        GetFeatureData(FeatureType::Daily, _dailyQuestModel.Bought(), _dailyQuestModel.IsUnlocked(),
                       _dailyQuestConfig.StartLevel()),
        GetFeatureData(FeatureType::Quests, _questsModel.Bought(), _questsModel.IsUnlocked(),
                       _gameConfiguration.QuestsStartlevel()),
        {.FeatureType = FeatureType::Tournaments, .State = hasTournament ? BuildingState::Full : BuildingState::Locked},
    };
}

// Unlike a character's building, a feature keeps its price and progress whatever its state. Being
// bought outweighs being locked.
BuildingFeatureData TownMapModel::GetFeatureData(FeatureType featureType, bool bought, bool unlocked,
                                                 int unlockLevel) const
{
    const int price = GetFeaturePrice(featureType);
    const BuildingState unbought = unlocked ? StateForSale(price, _playerInfo.Coins()) : BuildingState::Locked;
    return {.FeatureType = featureType,
            .Progress = ProgressTowards(price, _playerInfo.Coins()),
            .State = bought ? BuildingState::Full : unbought,
            .Cost = price,
            .UnlockLevel = unlockLevel};
}

int TownMapModel::GetFeaturePrice(FeatureType featureType) const
{
    switch (featureType) {
    case FeatureType::Daily:
        return _gameConfiguration.DailyFeaturePrice();
    case FeatureType::Quests:
        return _gameConfiguration.QuestFeaturePrice();
    default:
        throw std::out_of_range(fmt::format("featureType is out of range: {}", featureType));
    }
}

BuildingUpgradeResult TownMapModel::UpgradeBuilding(CharacterId characterId)
{
    TownMapCharacterData* entry = FindEntry(characterId);
    const BuildingConfig* building = _buildingsConfig.GetConfig(characterId);
    if (!entry || !building) {
        return {BuildingUpgradeResultState::Error};
    }
    const std::optional<std::size_t> built = CountBuilt(building->Parts, entry->Stady);
    // No count means that the saved id is not in the table; a count equal to the size means that
    // all parts are bought. Both end before coins are touched.
    if (!built || *built == building->Parts.size()) {
        return {BuildingUpgradeResultState::Error};
    }

    const BuildingPart& part = building->Parts[*built];
    // Coins go first: when they fall short, the method ends with no XP, no new part and no event.
    if (!_playerInfo.TakeCoins(part.Cost, part.Id)) {
        return {BuildingUpgradeResultState::NoMoney};
    }
    const bool newLevel = _playerInfo.AddXP(part.Cost);
    // Set before `Changed` is raised, so that a listener that calls `GetSaveData` gets the new
    // part.
    entry->Stady = part.Id;
    Changed.Raise(true);
    SendPurchase(ToString(characterId), part.Cost, part.Id);
    return {BuildingUpgradeResultState::Complete, part.Id, part.Cost, newLevel};
}

BuildingUpgradeResult TownMapModel::UpgradeFeatureBuilding(FeatureType featureType)
{
    // Asked first because it throws for other features; past this line, what is not `Daily` is
    // `Quests`.
    const int price = GetFeaturePrice(featureType);
    const bool bought = featureType == FeatureType::Daily ? _dailyQuestModel.Buy() : _questsModel.Buy();
    if (!bought) {
        return {.UpgradeResultState = BuildingUpgradeResultState::NoMoney, .Coins = price};
    }
    const bool newLevel = _playerInfo.AddXP(price);
    // A feature has no parts, so its level is given as 1.
    SendPurchase(ToString(featureType), price, 1);
    return {.UpgradeResultState = BuildingUpgradeResultState::Complete, .Coins = price, .NewLevel = newLevel};
}

void TownMapModel::SendPurchase(const std::string& buildingId, int coins, int buildingLevel)
{
    _analytics.SendMobileEvent("buy_building",
                               {{"building_id", buildingId}, {"value", coins}, {"building_level", buildingLevel}});
}

}  // namespace tuckaway
