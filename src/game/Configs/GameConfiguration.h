#pragma once

#include "game/Configs/RemoteAsset.h"
#include "game/Configs/UIColorScheme.h"
#include "game/Core/ComboBonusReward.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tuckaway {

class Fields;

struct ComboBonuses {
    /// In no particular order, and possibly empty.
    std::vector<ComboBonusReward> Rewards;

    void Describe(Fields& fields);
};

/// The game's global tunables. They are fixed once the remote values have been applied.
class GameConfiguration final : public RemoteAsset {
public:
    void Describe(Fields& fields);

    std::vector<RemoteKey> RemoteKeys() override;
    /// Reads "minutes;gems". False, with nothing changed, when the text is unusable.
    bool UpdateQuestsPrice(const std::string& dataString);
    /// Reads "5:lamp_1;10:gem_2". False, with nothing changed, when the text is unusable.
    bool UpdateComboBonusues(const std::string& dataString, bool cooldown);

    /// Remembers the A/B group that was in force before the fetch.
    void PrepareBeforeFetchRemoteConfig(const IRemoteValues& remote);
    /// When the fetch changed the group: whether the player is in one now, and its name.
    std::optional<std::pair<bool, std::string>> CheckUpdateAbGroup() const;

    int InitialCoins() const { return _initialCoins; }
    int InitialGems() const { return _initialGems; }
    float InitialEnergy() const { return _initialEnergy; }
    int InitialBoosterHintCount() const { return _initialHintsCount; }
    int InitialBoosterCompasCount() const { return _initialCompasCount; }
    int InitialBoosterMagnetCount() const { return _initialMagnetCount; }

    /// Where regeneration stops. Rewards may go above it.
    int EnergyMaxValue() const { return _energyMaxValue; }
    /// Seconds for one point of energy.
    float EnergyIncrease() const { return _energuIncrease; }
    /// The energy that starting an order takes.
    int EnergySpend() const { return _energySpend; }
    /// The energy that an advert gives.
    int EnergyReward() const { return _energyReward; }
    /// The gem price of a refill after `count` refills on the same day.
    int GetEnergyPrice(int count) const;
    int QuestsEnergySpend() const { return _questsEnergySpend; }

    float CompasDuration() const { return _compasDuration; }
    float FlyingItemFlyDuration() const { return _flyingItemFlyDuration; }
    float ItemNotificatorDuration() const { return _itemNotificatorDuration; }
    float MissedNotificatorDuration() const { return _missedNotificatorDuration; }
    /// In percent.
    int ItemsSize() const { return _itemsSize; }
    int MaxItemsOnField() const { return _maxItemsOnField; }
    /// Collect on the press, and not on the release.
    bool CollectOnTap() const { return _collectOnTap; }
    bool DecreaseEnergyForMissclick() const { return _decreaseEnergyForMissclick; }
    bool ShowHintsTutor() const { return _showHintsTutor; }
    /// When off, the game starts with order 2.
    bool ShowFirstTutorialLevel() const { return _showFirstTutorialLevel; }

    /// Rewarded adverts allowed in `AdsTryTime` hours.
    int AdsTryCount() const { return _adsTryCount; }
    float AdsTryTime() const { return _adsTryTime; }
    /// Seconds from the start to the first interstitial.
    float AdsStartTime() const { return _adsStartTime; }
    /// Least seconds between interstitials.
    float AdsDelayTime() const { return _adsDelayTime; }
    /// Interstitials come once more orders than this are completed.
    float ShowInterAfterOrder() const { return static_cast<float>(_showInterAfterOrder); }
    /// 0 arms the interstitial when a level starts, 1 when its result closes.
    int ShowInterAfterOrder1OrBefore0() const { return _showInterAfterOrder1OrBefore0; }
    int AdBonusStartOrder() const { return _adBonusStartOrder; }
    int AdBonusDelaySeconds() const { return _adBonusDelaySeconds; }
    int AdBonusNoFindSeconds() const { return _adBonusNoFindSeconds; }
    bool ShowBonusAfterAd() const { return _showBonusAfterAd; }
    int ShowBonusTimeSeconds() const { return _showBonusTimeSeconds; }
    bool ShowDoubleOrderAds() const { return _showDoubleOrderAds; }
    /// The order id above which the reward can be doubled.
    int ShowOrderDoubleRewardFrom() const { return _showOrderDoubleRewardFrom; }
    bool ShowDoubleLevelUpAds() const { return _showDoubleLevelUpAds; }
    /// The player level from which the reward can be doubled.
    int ShowLevelDoubleRewardFrom() const { return _showLevelDoubleRewardFrom; }
    /// Milliseconds.
    int NoThanksDelay() const { return _noThanksDelay; }
    /// Milliseconds.
    int ShowMeDelay() const { return _showMeDelay; }

    /// The range, in percent, by which a repeated order asks for more items.
    float NotUniqueItemsChanseMin() const { return _notUniqueItemsChanseMin; }
    float NotUniqueItemsChanseMax() const { return _notUniqueItemsChanseMax; }
    /// The range, in percent, by which a repeated order pays more.
    float NotUniquePriceChanseMin() const { return _notUniquePriceChanseMin; }
    float NotUniquePriceChanseMax() const { return _notUniquePriceChanseMax; }
    /// Whether new characters also come by the number of completed orders.
    bool LocationsIndepency() const { return _locationsIndependency; }
    /// The completed orders at which each level of that mode is reached, ascending.
    const std::vector<int>& LocationsIndepencyMapping() const { return _locationsOrdersMapping; }
    bool ShowOrdersDialogAfterOrder() const { return _showOrdersDialogAfterOrder; }

    bool ComboActivated() const { return _comboActivated; }
    const tuckaway::ComboBonuses& ComboBonuses() const { return _comboBonuses; }
    const tuckaway::ComboBonuses& ComboCooldownBonuses() const { return _comboCooldownBonuses; }
    bool ComboCooldownActive() const { return _comboCooldownActive; }
    /// Seconds without a find before the combo drains.
    int ComboStartDecrease() const { return _comboStartDecrease; }
    /// Seconds for the first point to drain.
    int ComboDecreaseSpeed() const { return _comboDecreaseSpeed; }
    /// Seconds more for each further point.
    int ComboCooldownReduce() const { return _comboCooldownReduce; }

    int QuestsStartlevel() const { return _questsStartlevel; }
    /// Minutes.
    int QuestsRetryDelay() const { return _questsRetryDelay; }
    /// Minutes.
    int QuestsNextDelay() const { return _questsNextDelay; }
    /// By quest level, from level 1. Never empty.
    const std::vector<int>& QuestsItemsOnField() const { return _questsItemsOnField; }
    /// Gems for every `QuestsSkipPriceTime` minutes of a wait.
    int QuestsSkipPrice() const { return _questsSkipPrice; }
    int QuestsSkipPriceTime() const { return _questsSkipPriceTime; }
    /// Whether an advert shortens a wait.
    bool QuestsSkipReward() const { return _questsSkipReward; }
    int QuestsMaxCount() const { return _questsMaxCount; }
    /// In percent.
    int QuestsCarSpeed() const { return _questsCarSpeed; }
    int DailyFeaturePrice() const { return _dailyFeaturePrice; }
    int QuestFeaturePrice() const { return _questFeaturePrice; }

    /// Hints given for allowing notifications.
    int AllowPushReward() const { return _allowPushReward; }
    int AllowPushAfterOrder() const { return _allowPushAferOrder; }
    /// "default" means no group.
    const std::string& ABGroupName() const { return _abGroupName; }
    const UIColorScheme& UiColorScheme() const { return uiColorScheme; }

    /// Shows the debug controls and silences analytics.
    bool CheatModeEnabled() const { return _cheatModeEnabled; }
    /// Puts all of a level's items on the field, and multiplies orders by `TestMultiplier`.
    bool TestMode() const { return _testMode; }
    int TestMultiplier() const { return _testMultiplier; }
    void SetCheatModeEnabled(bool enabled) { _cheatModeEnabled = enabled; }

private:
    bool UpdateRewardedVideos(const std::string& dataString);
    bool UpdatePushReward(const std::string& dataString);

    int _initialCoins = 0;
    int _initialGems = 0;
    float _initialEnergy = 0;
    int _initialHintsCount = 0;
    int _initialCompasCount = 0;
    int _initialMagnetCount = 0;

    int _energyMaxValue = 0;
    float _energuIncrease = 0;
    int _energySpend = 0;
    int _energyReward = 0;
    std::vector<int> _energyPrices;
    int _questsEnergySpend = 0;

    float _compasDuration = 0;
    float _flyingItemFlyDuration = 0;
    float _itemNotificatorDuration = 0;
    float _missedNotificatorDuration = 0;
    int _itemsSize = 0;
    int _maxItemsOnField = 0;
    bool _collectOnTap = false;
    bool _decreaseEnergyForMissclick = false;
    bool _showHintsTutor = false;
    bool _showFirstTutorialLevel = false;

    int _adsTryCount = 0;
    float _adsTryTime = 0;
    float _adsStartTime = 0;
    float _adsDelayTime = 0;
    int _showInterAfterOrder = 0;
    int _showInterAfterOrder1OrBefore0 = 0;
    int _adBonusStartOrder = 0;
    int _adBonusDelaySeconds = 0;
    int _adBonusNoFindSeconds = 0;
    bool _showBonusAfterAd = false;
    int _showBonusTimeSeconds = 0;
    bool _showDoubleOrderAds = false;
    int _showOrderDoubleRewardFrom = 0;
    bool _showDoubleLevelUpAds = false;
    int _showLevelDoubleRewardFrom = 0;
    int _noThanksDelay = 0;
    int _showMeDelay = 0;

    float _notUniqueItemsChanseMin = 0;
    float _notUniqueItemsChanseMax = 0;
    float _notUniquePriceChanseMin = 0;
    float _notUniquePriceChanseMax = 0;
    bool _locationsIndependency = false;
    std::vector<int> _locationsOrdersMapping;
    bool _showOrdersDialogAfterOrder = false;

    bool _comboActivated = false;
    tuckaway::ComboBonuses _comboBonuses;
    tuckaway::ComboBonuses _comboCooldownBonuses;
    bool _comboCooldownActive = false;
    int _comboStartDecrease = 0;
    int _comboDecreaseSpeed = 0;
    int _comboCooldownReduce = 0;

    int _questsStartlevel = 0;
    int _questsRetryDelay = 0;
    int _questsNextDelay = 0;
    std::vector<int> _questsItemsOnField;
    int _questsSkipPrice = 0;
    int _questsSkipPriceTime = 0;
    bool _questsSkipReward = false;
    int _questsMaxCount = 0;
    int _questsCarSpeed = 0;
    int _dailyFeaturePrice = 0;
    int _questFeaturePrice = 0;

    int _allowPushReward = 0;
    int _allowPushAferOrder = 0;
    std::string _abGroupName;
    UIColorScheme uiColorScheme;

    bool _cheatModeEnabled = false;
    bool _testMode = false;
    int _testMultiplier = 0;

    std::string _abGroupOldValue = RemoteKey::Keep;
};

}  // namespace tuckaway
