/*
 * Holds the player's progress, currencies, boosters and energy, and changes them through methods
 * that alter the data and then raise events about it. One of the two Initialize overloads has to
 * finish first: it waits for the time service, fills the data and starts the loop that regenerates
 * energy every second. Time spent away is paid separately by RestoreEnergy, and both count from
 * the shared SaveTime. Experience runs from AddXP through LevelUp into AddReward, which passes
 * each reward to the method for its currency.
 */
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"

#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/data/Fields.h"
#include "engine/data/Json.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Configs/PlayerConfigTown.h"
#include "game/Core/NumberRanges.h"
#include "game/Infrastructure/TimeService/TimeService.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace tuckaway {

namespace {

constexpr float SecondsPerHour = 3600;

// Returns which member holds the count instead of the count itself, so that reading, adding and
// using share one mapping.
int BoostersData::* CountOf(BoosterType boosterType)
{
    switch (boosterType) {
    case BoosterType::Hint:
        return &BoostersData::HintCount;
    case BoosterType::Compas:
        return &BoostersData::CompasCount;
    case BoosterType::Magnet:
        return &BoostersData::MagnetCount;
    }
    throw std::out_of_range(fmt::format("boosterType is out of range: {}", boosterType));
}

Value WithTypeName(const char* typeName, const Value& record)
{
    Value named = Value::Map();
    // Set before the fields are copied in, which is why a new map is built instead of adding the
    // name to the record.
    named.Set("$type", typeName);
    for (const std::string& key : record.Keys()) {
        named.Set(key, record[key]);
    }
    return named;
}

}  // namespace

PlayerInfo::PlayerInfo(GameConfiguration& gameConfiguration, PlayerConfigTown& playerConfig, TimeService& timeService)
    : _gameConfiguration(gameConfiguration), _playerConfig(playerConfig), _timeService(timeService)
{}

Task<> PlayerInfo::Initialize()
{
    // The clock is read only after this wait, as the start values below are stamped with it.
    co_await _timeService.InitializeTime();

    const DateTime now = _timeService.UtcNow();
    _data = {
        .Coins = _gameConfiguration.InitialCoins(),
        .Gems = _gameConfiguration.InitialGems(),
        .Energy = _gameConfiguration.InitialEnergy(),
        .Boosters = {_gameConfiguration.InitialBoosterHintCount(), _gameConfiguration.InitialBoosterCompasCount(),
                     _gameConfiguration.InitialBoosterMagnetCount()},
        .SaveTime = now,
        .StartTime = now,
        .PriceStartTime = now,
    };
    // Must come before `_initialized` is set, because the loop refuses to start afterwards; this
    // also keeps a second Initialize from starting a second loop. It is not awaited, since the
    // loop never ends.
    StartRegeneration();
    CheckAlternativeGeneration();
    _initialized = true;
}

Task<> PlayerInfo::Initialize(PlayerData data)
{
    co_await _timeService.InitializeTime();

    _data = data;
    StartRegeneration();
    // Set between the two calls on purpose: StartRegeneration needs the flag still false, while
    // RestoreEnergy does nothing until it is true.
    _initialized = true;
    RestoreEnergy();
    CheckAlternativeGeneration();
}

void PlayerInfo::InitializeSettings(std::optional<SettingsData> data)
{
    _settings = data.value_or(SettingsData{});
    _settingsInitialized = true;
}

std::string PlayerInfo::GetSerializedPlayerData()
{
    // Becomes the moment from which RestoreEnergy counts the time away once this save is loaded.
    _data.SaveTime = _timeService.UtcNow();
    Value data = WithTypeName("PlayerData", ToValue(_data));
    // The nested record needs a type name of its own, so the named copy replaces the plain one.
    data.Set("Boosters", WithTypeName("BoostersData", data["Boosters"]));
    return WriteJson(data, true);
}

std::string PlayerInfo::GetSerializedSettingData()
{
    return WriteJson(ToValue(_settings));
}

void PlayerInfo::AddCoins(int coinsCnt, const std::string& description, const std::string& message)
{
    AddToCount(_data.Coins, coinsCnt);
    CoinsChanged.Raise(_data.Coins);
    Changed.Raise(true);
    // An empty description keeps the addition out of Added; the balance events above are raised
    // regardless.
    if (!description.empty()) {
        Added.Raise("coins", description, message, coinsCnt);
    }
}

// When the coins do not suffice, it returns false with the balance untouched and no event raised.
// TakeGems and TakeEnergy follow the same rule.
bool PlayerInfo::TakeCoins(int count, int itemId)
{
    if (_data.Coins < count) {
        return false;
    }
    _data.Coins -= count;
    Changed.Raise(true);
    CoinsChanged.Raise(_data.Coins);
    Spend.Raise("coins", "buyItem", std::to_string(itemId), count);
    return true;
}

void PlayerInfo::AddGems(int gemsCnt, const std::string& item, const std::string& description, bool updateHud)
{
    AddToCount(_data.Gems, gemsCnt);
    Changed.Raise(true);
    // Without `updateHud` the gems are already in the balance, but GemsChanged is left for a later
    // SendGemsChanged.
    if (updateHud) {
        SendGemsChanged();
    }
    // The event takes the description before the item, the reverse of this method's parameters.
    Added.Raise("gems", description, item, gemsCnt);
}

bool PlayerInfo::TakeGems(int count, const std::string& item, const std::string& description)
{
    if (_data.Gems < count) {
        return false;
    }
    _data.Gems -= count;
    Changed.Raise(true);
    SendGemsChanged();
    Spend.Raise("gems", description, item, count);
    return true;
}

int PlayerInfo::GetBoosterCount(BoosterType boosterType) const
{
    return _data.Boosters.*CountOf(boosterType);
}

void PlayerInfo::AddBooster(BoosterType boosterType, int count, const std::string& description)
{
    AddToCount(_data.Boosters.*CountOf(boosterType), count);
    HintAdded.Raise("hint", ToString(boosterType), description, count);
    BoosterCountChanged.Raise(boosterType);
    Changed.Raise(true);
}

bool PlayerInfo::UseBooster(BoosterType boosterType)
{
    // A reference into the saved data, so the decrement below changes the player's real stock.
    int& stock = _data.Boosters.*CountOf(boosterType);
    if (stock <= 0) {
        return false;
    }
    --stock;
    // Uses share the event with additions and are told apart by the negative amount.
    HintAdded.Raise("hint", ToString(boosterType), "use_on_level", -1);
    Changed.Raise(true);
    return true;
}

bool PlayerInfo::AddReward(CurrencyDataType rewardType, int count, const std::string& description,
                           const std::string& energyCategory)
{
    return AddReward({rewardType, count}, {.description = description,
                                           .gemsItem = description,
                                           .gemsDescription = description,
                                           .energyCategory = energyCategory});
}

// The result says whether the reward type is known, not whether a balance changed. A type outside
// the cases is logged and gives nothing.
bool PlayerInfo::AddReward(const ShopPurchaseData& reward, const RewardWords& words)
{
    switch (reward.DataType) {
    case CurrencyDataType::Gems:
        AddGems(reward.Count, words.gemsItem, words.gemsDescription, words.updateHud);
        return true;
    case CurrencyDataType::Energy:
        AddEnergy(static_cast<float>(reward.Count), words.energyCategory, words.description, false);
        return true;
    case CurrencyDataType::Bulb:
        AddBooster(BoosterType::Hint, reward.Count, words.description);
        return true;
    case CurrencyDataType::Compass:
        AddBooster(BoosterType::Compas, reward.Count, words.description);
        return true;
    case CurrencyDataType::Magnet:
        AddBooster(BoosterType::Magnet, reward.Count, words.description);
        return true;
    }
    Log::Error("REWARD TYPE {} NOT VALID", reward.DataType);
    return false;
}

void PlayerInfo::AddEnergy(float energy, const std::string& category, const std::string& description, bool)
{
    AddToEnergy(_data.Energy, energy);
    Changed.Raise(true);
    EnergyChanged.Raise(energy >= 0);
    Added.Raise("energy", category, description, WholeEnergy(energy));
}

bool PlayerInfo::TakeEnergy(float energy, const std::string& category, const std::string& description)
{
    if (_data.Energy < energy) {
        return false;
    }
    _data.Energy -= energy;
    Changed.Raise(true);
    Spend.Raise("energy", category, description, WholeEnergy(energy));
    return true;
}

bool PlayerInfo::IsEnergyFull() const
{
    return _data.Energy >= static_cast<float>(_gameConfiguration.EnergyMaxValue());
}

Task<> PlayerInfo::StartRegeneration()
{
    if (_initialized) {
        co_return;
    }
    while (true) {
        co_await Delay(1);
        if (!IsEnergyFull()) {
            // EnergyIncrease is the number of seconds one unit takes: at 120, each tick adds
            // 1/120. No event is raised for a tick.
            _data.Energy += 1 / _gameConfiguration.EnergyIncrease();
            // Moves along with the energy, so that RestoreEnergy does not pay for the same seconds
            // again.
            _data.SaveTime = _timeService.UtcNow();
        }
    }
}

void PlayerInfo::RestoreEnergy()
{
    const DateTime now = _timeService.UtcNow();
    // A default SaveTime gives nothing to count from, and one in the future would yield negative
    // energy. Leaving early when energy is full also protects a stock above the maximum, which the
    // cap below would cut down.
    if (!_initialized || IsEnergyFull() || _data.SaveTime == DateTime{} || _data.SaveTime > now) {
        return;
    }
    const double earned = (now - _data.SaveTime).TotalSeconds() / _gameConfiguration.EnergyIncrease();
    // With 120 seconds a unit, a maximum of 100 and 40 in stock, an hour away earns 30 and gives
    // 70; three hours earn 90, and the sum of 130 is capped at 100.
    _data.Energy = static_cast<float>(std::min<double>(_gameConfiguration.EnergyMaxValue(), _data.Energy + earned));
    // Paid up to now: the load and every return of the focus restore, and the same time away must not pay twice.
    _data.SaveTime = now;
}

int PlayerInfo::SecondsToNextEnergy() const
{
    // The fraction already gained towards the next unit: at 7.25 energy and 120 seconds a unit it
    // is 0.25, which leaves 90 seconds. Whether energy is full is not considered here.
    const float earned = std::clamp(Energy() - static_cast<float>(WholeEnergy(Energy())), 0.f, 1.f);
    return static_cast<int>(_gameConfiguration.EnergyIncrease() * (1 - earned));
}

// Hours until energy is full, or -1 when there is nothing to wait for, matching what
// RecreateNotifications expects. With 30 units missing at 120 seconds each, the result is 1.
float PlayerInfo::GetLastRestoreTime() const
{
    if (!_initialized || IsEnergyFull()) {
        return -1;
    }
    const float missing = static_cast<float>(_gameConfiguration.EnergyMaxValue()) - _data.Energy;
    return missing * _gameConfiguration.EnergyIncrease() / SecondsPerHour;
}

int PlayerInfo::GetEnergyPrice()
{
    // The daily count is reset here and not in UpdateEnergyPrice, so the price has to be asked for
    // before a purchase is recorded. After three purchases yesterday, today's first price is the
    // one for count 0. Days change at midnight UTC.
    if (_data.PriceStartTime.Date() != _timeService.UtcNow().Date()) {
        _data.PriceDayCount = 0;
    }
    return _gameConfiguration.GetEnergyPrice(_data.PriceDayCount);
}

void PlayerInfo::UpdateEnergyPrice()
{
    _data.PriceStartTime = _timeService.UtcNow();
    AddToCount(_data.PriceDayCount, 1);
    Changed.Raise(true);
}

bool PlayerInfo::IsUnlimitedEnergy(std::string& time) const
{
    time = "0";
    return IsUnlimitedEnergy();
}

const PlayerXPLevelTown* PlayerInfo::NextLevel() const
{
    // Null when no further level is configured, which callers treat as having reached the top.
    return _playerConfig.FindPlayerXpLevel(_data.PlayerLevel + 1);
}

bool PlayerInfo::AddXP(int value)
{
    // The lifetime total; unlike XP, it is not reduced by levelling up.
    AddToCount(_data.MoneySpend, value);
    AddToCount(_data.XP, value);

    bool levelled = false;
    // One gain can pass several levels. With 80 XP, a gain of 200 and levels costing 100 and then
    // 150, 280 drops to 180 and then to 30, two levels higher. The next level is looked up afresh
    // each round because PlayerLevel has changed.
    for (const auto* next = NextLevel(); next && _data.XP >= next->Spend; next = NextLevel()) {
        _data.XP -= next->Spend;
        // Raised before the rewards and the event, so that listeners already see the new level.
        ++_data.PlayerLevel;
        LevelUp(*next);
        PlayerLevelChanged.Raise();
        levelled = true;
    }
    PlayerXpChanged.Raise();
    Changed.Raise(true);
    return levelled;
}

void PlayerInfo::LevelUp(const PlayerXPLevelTown& level)
{
    // The gems reach the HUD later, when the level-up popup has flown them there.
    const RewardWords words{.description = "level_up",
                            .gemsItem = "level_up",
                            .gemsDescription = fmt::format("level_{}", level.Level),
                            .energyCategory = "level_reward",
                            .updateHud = false};
    for (const ShopPurchaseData& reward : GetLevelRewards(level)) {
        AddReward(reward, words);
    }
}

std::vector<ShopPurchaseData> PlayerInfo::GetLevelRewards(const PlayerXPLevelTown& level) const
{
    std::vector<ShopPurchaseData> rewards{
        {CurrencyDataType::Energy, level.Energy == -1 ? _gameConfiguration.EnergyMaxValue() : level.Energy},
        {CurrencyDataType::Gems, level.Crystals},
        {CurrencyDataType::Bulb, level.Lamp},
        {CurrencyDataType::Compass, level.Compass},
        {CurrencyDataType::Magnet, level.Magnet},
    };
    // Rewards of zero are removed, otherwise LevelUp would raise events for amounts of nothing.
    std::erase_if(rewards, [](const ShopPurchaseData& reward) { return reward.Count == 0; });
    return rewards;
}

float PlayerInfo::GetXPProgress() const
{
    const PlayerXPLevelTown* next = NextLevel();
    // Reads as complete at the top level, and also for a level that costs nothing, where the
    // division would be by zero.
    return next && next->Spend > 0 ? static_cast<float>(_data.XP) / static_cast<float>(next->Spend) : 1;
}

void PlayerInfo::CheatAddXpForLevelUp()
{
    if (const PlayerXPLevelTown* next = NextLevel()) {
        // Stops one XP short, so the next point earned triggers the level-up: with 40 of 100 it
        // adds 59.
        AddXP(next->Spend - _data.XP - 1);
    }
}

// Sets both values directly, so no level-up rewards are given and no level event is raised.
void PlayerInfo::Migrate(int level, int xp)
{
    _data.PlayerLevel = level;
    _data.XP = xp;
    Changed.Raise(true);
}

void PlayerInfo::CheckAlternativeGeneration()
{
    // Works one way: once the configuration has turned this on, the saved flag keeps it on even if
    // the configuration later says otherwise.
    if (!_data.AlternaitiveLocatonGenerationUsed && _gameConfiguration.LocationsIndepency()) {
        _data.AlternaitiveLocatonGenerationUsed = true;
        Changed.Raise(true);
    }
}

// Returns a level other than 0 only on the call where it differs from the stored one; asking again
// with the same count gives 0.
int PlayerInfo::CheckIndependencyPlayerLevel(int ordersCount, bool)
{
    Log::Info("CheckIndependencyPlayerLevelUsed {} {}", ordersCount, _data.AlternaitiveLocatonGenerationUsed);
    if (!_data.AlternaitiveLocatonGenerationUsed) {
        return 0;
    }

    const std::vector<int>& thresholds = _gameConfiguration.LocationsIndepencyMapping();
    // The level is the position of the first threshold above the count. With thresholds 5, 12 and
    // 20, a count of 12 gives 2, since reaching a threshold passes it; a count of 20 or more finds
    // none and gives 3.
    const auto firstAhead = std::ranges::find_if(thresholds, [=](int threshold) { return threshold > ordersCount; });
    const int level = static_cast<int>(firstAhead - thresholds.begin());
    if (level == _data.AlternaitiveLocatonGenerationPlayerLevel) {
        Log::Info("CheckIndependencyPlayerLevel {}", level);
        return 0;
    }
    _data.AlternaitiveLocatonGenerationPlayerLevel = level;
    Changed.Raise(true);
    return level;
}

void PlayerInfo::SetCurrentGameLevel(LevelId levelId, int subLevel, LevelType levelType)
{
    Log::Info("SetCurrentGameLevel {} {} {}", levelId, subLevel, levelType);
    _data.LevelId = levelId;
    _data.SubLevel = subLevel;
    _data.LevelType = levelType;
    Changed.Raise(true);
}

void PlayerInfo::SetCurrentEntranceId(EntranceTargetId entranceTargetId)
{
    _data.EntranceTargetId = entranceTargetId;
    Changed.Raise(true);
}

void PlayerInfo::SetPushNotoficatorPopupShown()
{
    _settings.PushNotificatorPopupShown = true;
    SettingsChanged.Raise(true);
}

void PlayerInfo::TestDecreaseStartTime()
{
    _data.StartTime = _data.StartTime - TimeSpan::FromDays(1);
}

int PlayerInfo::WholeEnergy(float energy)
{
    // Converting a float beyond the range of int is undefined, hence the clamp. It is done in
    // double because the largest int has no exact float value and would round up out of range. The
    // cast drops the fraction: 7.9 becomes 7.
    return static_cast<int>(
        std::clamp<double>(energy, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace tuckaway
