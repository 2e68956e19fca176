#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/Core/BoosterType.h"
#include "game/Core/ShopPurchaseData.h"
#include "game/Infrastructure/PlayerInfo/PlayerData.h"

#include <optional>
#include <string>
#include <vector>

namespace tuckaway {

class GameConfiguration;
class PlayerConfigTown;
class TimeService;
struct PlayerXPLevelTown;

/// How a reward is reported to analytics, whichever kind it turns out to be.
struct RewardWords {
    /// For energy and boosters.
    std::string description;
    std::string gemsItem;
    std::string gemsDescription;
    std::string energyCategory;
    /// Whether gems raise `GemsChanged`.
    bool updateHud = true;
};

/// What the player owns and has reached: currencies, energy, boosters, XP, and the level chosen to play.
///
/// The texts that the operations take are only for analytics, and their order differs between operations. Whatever
/// takes something answers false, and changes nothing, when there is too little.
class PlayerInfo final : public Object {
public:
    /// The currency, a category, an item and the count.
    using FlowEvent = Event<std::string, std::string, std::string, int>;

    PlayerInfo(GameConfiguration& gameConfiguration, PlayerConfigTown& playerConfig, TimeService& timeService);

    /// Starts a new game, once the daytime query has ended.
    Task<> Initialize();
    /// Continues a saved game, once the daytime query has ended.
    Task<> Initialize(PlayerData data);
    void InitializeSettings(std::optional<SettingsData> data);
    bool Initialized() const { return _initialized; }
    bool SettingsInitialized() const { return _settingsInitialized; }

    /// Stamps `SaveTime` first.
    std::string GetSerializedPlayerData();
    std::string GetSerializedSettingData();
    void NeedSave() { Changed.Raise(true); }

    int Coins() const { return _data.Coins; }
    /// With an empty description nothing is reported.
    void AddCoins(int coinsCnt, const std::string& description, const std::string& message);
    bool TakeCoins(int count, int itemId);

    int Gems() const { return _data.Gems; }
    void AddGems(int gemsCnt, const std::string& item, const std::string& description, bool updateHud);
    bool TakeGems(int count, const std::string& item, const std::string& description);
    /// Lets the HUD catch up with gems that were added without `updateHud`.
    void SendGemsChanged() { GemsChanged.Raise(_data.Gems); }

    int GetBoosterCount(BoosterType boosterType) const;
    void AddBooster(BoosterType boosterType, int count, const std::string& description);
    /// Does not raise `BoosterCountChanged`.
    bool UseBooster(BoosterType boosterType);

    /// Pays one reward line of any kind. False for a kind that there is not.
    bool AddReward(CurrencyDataType rewardType, int count, const std::string& description,
                   const std::string& energyCategory);
    /// The same for a caller with words of its own.
    bool AddReward(const ShopPurchaseData& reward, const RewardWords& words);

    /// Fractional while it regenerates, and above the cap after rewards.
    float Energy() const { return _data.Energy; }
    /// An amount of energy without its fraction.
    static int WholeEnergy(float energy);
    /// `updateHud` has no effect: the HUD reads the energy every frame.
    void AddEnergy(float energy, const std::string& category, const std::string& description, bool updateHud);
    bool TakeEnergy(float energy, const std::string& category, const std::string& description);
    /// Adds what regenerated while the game was not running.
    void RestoreEnergy();
    /// Whole seconds until the next point, while the energy is below the cap.
    int SecondsToNextEnergy() const;
    /// Hours until the energy is full, or -1 when it is.
    float GetLastRestoreTime() const;
    /// The gem price of today's next refill.
    int GetEnergyPrice();
    /// Counts a refill that was bought with gems.
    void UpdateEnergyPrice();
    /// Nothing starts a period of unlimited energy yet: this is false, and the time left is "0".
    bool IsUnlimitedEnergy(std::string& time) const;
    bool IsUnlimitedEnergy() const { return false; }

    int CurrentPlayerLevel() const { return _data.PlayerLevel; }
    int XP() const { return _data.XP; }
    int MoneySpend() const { return _data.MoneySpend; }
    /// Pays and announces each level that is reached. True when there was one.
    bool AddXP(int value);
    /// What reaching a level pays, in the order it is paid.
    std::vector<ShopPurchaseData> GetLevelRewards(const PlayerXPLevelTown& level) const;
    /// From 0 to 1, and 1 at the top level.
    float GetXPProgress() const;
    /// Leaves the player one XP short of the next level.
    void CheatAddXpForLevelUp();
    /// Sets the level of a converted save, with no level events and no rewards.
    void Migrate(int level, int xp);

    /// A second level, which goes by the number of completed orders and lets characters come ahead of the XP level.
    bool AlternaitiveLocatonGenerationUsed() const { return _data.AlternaitiveLocatonGenerationUsed; }
    int AlternaitiveLocatonGenerationPlayerLevel() const { return _data.AlternaitiveLocatonGenerationPlayerLevel; }
    void CheckAlternativeGeneration();
    /// Recounts that level. Answers the new one when it changed, or else 0. `onInit` has no effect.
    int CheckIndependencyPlayerLevel(int ordersCount, bool onInit);

    LevelId CurrentLevelId() const { return _data.LevelId; }
    int CurrentSubLevel() const { return _data.SubLevel; }
    LevelType CurrentLevelType() const { return _data.LevelType; }
    void SetCurrentGameLevel(LevelId levelId, int subLevel, LevelType levelType);

    /// The location whose scene is loaded now. Not saved.
    LevelId LoadedLevelId() const { return _loadedLevelId; }
    void SetLoadedLevelId(LevelId levelId) { _loadedLevelId = levelId; }

    EntranceTargetId CurrentEntranceTargetId() const { return _data.EntranceTargetId; }
    void SetCurrentEntranceId(EntranceTargetId entranceTargetId);

    /// Whether the next scene switch may try an interstitial. Not saved.
    bool CanTryInterstitalAds() const { return _canTryInterstitalAds; }
    void SetCanTryInterstitalAds(bool canTry) { _canTryInterstitalAds = canTry; }

    bool PushNotificatorPopupShown() const { return _settings.PushNotificatorPopupShown; }
    void SetPushNotoficatorPopupShown();

    /// When the game was first started.
    DateTime StartTime() const { return _data.StartTime; }
    /// For debugging: moves it a day back.
    void TestDecreaseStartTime();

    /// Both with `needSave`, which is always true. Regeneration raises nothing.
    Event<bool> Changed;
    Event<bool> SettingsChanged;
    /// With the new total.
    Event<int> CoinsChanged;
    Event<int> GemsChanged;
    /// Only from `AddEnergy`, with whether the amount was not negative.
    Event<bool> EnergyChanged;
    Event<BoosterType> BoosterCountChanged;
    Event<> PlayerXpChanged;
    /// Once for each level gained, after its rewards are paid.
    Event<> PlayerLevelChanged;
    FlowEvent Spend;
    FlowEvent Added;
    /// A booster was added or, with a count of -1, used.
    FlowEvent HintAdded;
    Event<int> OpenRoom;

private:
    Task<> StartRegeneration();
    bool IsEnergyFull() const;
    const PlayerXPLevelTown* NextLevel() const;
    void LevelUp(const PlayerXPLevelTown& level);

    const GameConfiguration& _gameConfiguration;
    const PlayerConfigTown& _playerConfig;
    TimeService& _timeService;

    PlayerData _data;
    SettingsData _settings;
    LevelId _loadedLevelId = LevelId::None;
    bool _initialized = false;
    bool _settingsInitialized = false;
    bool _canTryInterstitalAds = false;
};

}  // namespace tuckaway
