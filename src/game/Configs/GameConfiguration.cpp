/*
 * Holds the loading side of the game's tunables. Describe names the stored fields for the data
 * layer and rejects a few values on reading, and RemoteKeys then returns keys whose apply
 * functions overwrite those same fields. Remote texts that pack several values go through the
 * Update methods, which parse the whole text before they store anything. The A/B group needs a
 * fixed order of calls: PrepareBeforeFetchRemoteConfig notes the old name, the keys are applied,
 * and CheckUpdateAbGroup compares the two.
 */
#include "game/Configs/GameConfiguration.h"

#include "engine/core/Strings.h"
#include "engine/data/Fields.h"
#include "game/Configs/RemoteText.h"
#include "game/Core/NumberRanges.h"

#include <algorithm>

namespace tuckaway {
namespace {

// Shared by the key that applies the group and by the look at the old value before the fetch. Both
// have to read the same key, or CheckUpdateAbGroup would compare unrelated names.
constexpr const char* AbGroupKey = "ab_group_name";

/// One number of a remote text, read into the range of that name.
template <class T>
T Part(std::string_view range, const std::string& key, T number)
{
    // The range has its own name, apart from the key, because one remote text can hold numbers
    // with different limits: "quest_skip_price" uses one range for minutes and another for gems.
    // The number passes through double, which holds any 32-bit int exactly, and is cast back to
    // its own type at the end.
    return static_cast<T>(IntoRange(RangeOf(range), RemoteKey::What, key, static_cast<double>(number)));
}

}  // namespace

// GameConfiguration describes two fields of this type, the plain and the cooldown bonuses, so a
// change to the name here touches the stored form of both.
void ComboBonuses::Describe(Fields& fields)
{
    fields("Rewards", Rewards);
}

// The strings are the names in the stored data, odd spellings such as "_energuIncrease" included,
// so renaming a member must leave its string alone unless the data changes too. _abGroupOldValue
// is not listed because it only matters around a fetch.
void GameConfiguration::Describe(Fields& fields)
{
    fields("_initialCoins", _initialCoins);
    fields("_initialGems", _initialGems);
    fields("_initialEnergy", _initialEnergy);
    fields("_initialHintsCount", _initialHintsCount);
    fields("_initialCompasCount", _initialCompasCount);
    fields("_initialMagnetCount", _initialMagnetCount);
    fields("_energyMaxValue", _energyMaxValue);
    fields("_energuIncrease", _energuIncrease);
    fields("_energySpend", _energySpend);
    fields("_energyReward", _energyReward);
    fields("_energyPrices", _energyPrices);
    fields("_questsEnergySpend", _questsEnergySpend);
    fields("_compasDuration", _compasDuration);
    fields("_flyingItemFlyDuration", _flyingItemFlyDuration);
    fields("_itemNotificatorDuration", _itemNotificatorDuration);
    fields("_missedNotificatorDuration", _missedNotificatorDuration);
    fields("_itemsSize", _itemsSize);
    fields("_maxItemsOnField", _maxItemsOnField);
    fields("_collectOnTap", _collectOnTap);
    fields("_decreaseEnergyForMissclick", _decreaseEnergyForMissclick);
    fields("_showHintsTutor", _showHintsTutor);
    fields("_showFirstTutorialLevel", _showFirstTutorialLevel);
    fields("_adsTryCount", _adsTryCount);
    fields("_adsTryTime", _adsTryTime);
    fields("_adsStartTime", _adsStartTime);
    fields("_adsDelayTime", _adsDelayTime);
    fields("_showInterAfterOrder", _showInterAfterOrder);
    fields("_showInterAfterOrder1OrBefore0", _showInterAfterOrder1OrBefore0);
    fields("_adBonusStartOrder", _adBonusStartOrder);
    fields("_adBonusDelaySeconds", _adBonusDelaySeconds);
    fields("_adBonusNoFindSeconds", _adBonusNoFindSeconds);
    fields("_showBonusAfterAd", _showBonusAfterAd);
    fields("_showBonusTimeSeconds", _showBonusTimeSeconds);
    fields("_showDoubleOrderAds", _showDoubleOrderAds);
    fields("_showOrderDoubleRewardFrom", _showOrderDoubleRewardFrom);
    fields("_showDoubleLevelUpAds", _showDoubleLevelUpAds);
    fields("_showLevelDoubleRewardFrom", _showLevelDoubleRewardFrom);
    fields("_noThanksDelay", _noThanksDelay);
    fields("_showMeDelay", _showMeDelay);
    fields("_notUniqueItemsChanseMin", _notUniqueItemsChanseMin);
    fields("_notUniqueItemsChanseMax", _notUniqueItemsChanseMax);
    fields("_notUniquePriceChanseMin", _notUniquePriceChanseMin);
    fields("_notUniquePriceChanseMax", _notUniquePriceChanseMax);
    fields("_locationsIndependency", _locationsIndependency);
    fields("_locationsOrdersMapping", _locationsOrdersMapping);
    fields("_showOrdersDialogAfterOrder", _showOrdersDialogAfterOrder);
    fields("_comboActivated", _comboActivated);
    fields("_comboBonuses", _comboBonuses);
    fields("_comboCooldownBonuses", _comboCooldownBonuses);
    fields("_comboCooldownActive", _comboCooldownActive);
    fields("_comboStartDecrease", _comboStartDecrease);
    fields("_comboDecreaseSpeed", _comboDecreaseSpeed);
    fields("_comboCooldownReduce", _comboCooldownReduce);
    fields("_questsStartlevel", _questsStartlevel);
    fields("_questsRetryDelay", _questsRetryDelay);
    fields("_questsNextDelay", _questsNextDelay);
    fields("_questsItemsOnField", _questsItemsOnField);
    fields("_questsSkipPrice", _questsSkipPrice);
    fields("_questsSkipPriceTime", _questsSkipPriceTime);
    fields("_questsSkipReward", _questsSkipReward);
    fields("_questsMaxCount", _questsMaxCount);
    fields("_questsCarSpeed", _questsCarSpeed);
    fields("_dailyFeaturePrice", _dailyFeaturePrice);
    fields("_questFeaturePrice", _questFeaturePrice);
    fields("_allowPushReward", _allowPushReward);
    fields("_allowPushAferOrder", _allowPushAferOrder);
    fields("_abGroupName", _abGroupName);
    fields("uiColorScheme", uiColorScheme);
    fields("_cheatModeEnabled", _cheatModeEnabled);
    fields("_testMode", _testMode);
    fields("_testMultiplier", _testMultiplier);

    // Checks run only on reading; writing a configuration out never fails here. They must follow
    // the field calls above, because before those the members still hold their defaults of zero
    // and empty, which would fail all four checks.
    const auto require = [&fields](bool holds, const char* field, const char* problem) {
        if (fields.IsReading() && !holds) {
            fields.Fail(field, problem);
        }
    };
    // GetEnergyPrice relies on this: with no prices it has no valid index to fall back on.
    require(!_energyPrices.empty(), "_energyPrices", "needs a price");
    require(!_questsItemsOnField.empty(), "_questsItemsOnField", "needs a count");
    // This is the number of seconds for one point of energy, so a zero left by a missing value is
    // refused here.
    require(_energuIncrease >= 1, "_energuIncrease", "must be 1 or more");
    // The skip price is charged per this many minutes, so the step has to be at least one minute.
    require(_questsSkipPriceTime >= 1, "_questsSkipPriceTime", "must be 1 or more");
}

// Refills beyond the end of the list cost the last price, and a negative count costs the first.
// With prices 10, 20 and 30, a count of 1 gives 20 and a count of 7 gives 30.
int GameConfiguration::GetEnergyPrice(int count) const
{
    // The cast comes before the subtraction, so an empty list gives -1 and not a huge unsigned
    // number. The clamp then yields index 0, and at() throws because nothing is there.
    const int last = static_cast<int>(_energyPrices.size()) - 1;
    return _energyPrices.at(std::max(0, std::min(count, last)));
}

// The functions in the returned keys hold a pointer to this object and write into it, so they must
// not be called once it has been moved or destroyed.
std::vector<RemoteKey> GameConfiguration::RemoteKeys()
{
    // One value is both the cap and the start energy, and its default is the start energy.
    RemoteKey energy = RemoteKey::Number("energy", _energyMaxValue);
    // The key is built on the cap, so its default has to be replaced by hand with the start
    // energy.
    energy.defaultValue = _initialEnergy;
    // The capture copies the key's own apply function before the assignment replaces it. Calling
    // energy.apply from inside the new function instead would not reach the original.
    energy.apply = [this, applyToCap = energy.apply](const IRemoteValues& remote) {
        const bool usable = applyToCap(remote);
        // Only a usable value ties the two fields together. If the data says start 50 and cap 100,
        // an accepted remote 80 makes both 80, while an unusable one leaves the start at 50.
        if (usable) {
            _initialEnergy = static_cast<float>(_energyMaxValue);
        }
        return usable;
    };

    // Here "default" is a name like any other: it takes the player out of the group.
    const RemoteKey abGroup{AbGroupKey, std::string(RemoteKey::Keep), [this](const IRemoteValues& remote) {
                                // The name is stored even when it equals RemoteKey::Keep. Skipping
                                // it would leave the former group in force, and CheckUpdateAbGroup
                                // could not report that the player has left.
                                _abGroupName = remote.Text(AbGroupKey);
                                return true;
                            }};

    // Plain numbers, flags and lists are tied straight to their fields. The Text entries call an
    // Update method, whose result tells whether the text was usable.
    return {
        RemoteKey::Number("coins", _initialCoins),
        RemoteKey::Number("crystals", _initialGems),
        energy,
        RemoteKey::Number("energy_spend", _energySpend),
        RemoteKey::Number("energy_restore", _energuIncrease),
        RemoteKey::Number("energy_rewarded", _energyReward),
        RemoteKey::Number("hint_start_lamp", _initialHintsCount),
        RemoteKey::Number("hint_start_compas", _initialCompasCount),
        RemoteKey::Number("hint_start_magnet", _initialMagnetCount),
        RemoteKey::Number("hint_compas_time", _compasDuration),
        RemoteKey::Number("not_unique_items_chance_min", _notUniqueItemsChanseMin),
        RemoteKey::Number("not_unique_items_chance_max", _notUniqueItemsChanseMax),
        RemoteKey::Number("not_unique_price_chance_min", _notUniquePriceChanseMin),
        RemoteKey::Number("not_unique_price_chance_max", _notUniquePriceChanseMax),
        RemoteKey::Number("max_items_on_field", _maxItemsOnField),
        RemoteKey::Number("ads_start_time", _adsStartTime),
        RemoteKey::Number("ads_delay_time", _adsDelayTime),
        RemoteKey::Number("ad_bonus_start_order", _adBonusStartOrder),
        RemoteKey::Number("ad_bonus_delay_seconds", _adBonusDelaySeconds),
        RemoteKey::Number("ad_bonus_no_find_seconds", _adBonusNoFindSeconds),
        RemoteKey::Flag("show_bonus_after_ad", _showBonusAfterAd),
        RemoteKey::Number("show_bonus_time_seconds", _showBonusTimeSeconds),
        RemoteKey::Number("show_inter_after_order", _showInterAfterOrder),
        RemoteKey::Number("showInterAfterOrder1OrBefore0", _showInterAfterOrder1OrBefore0),
        RemoteKey::Number("objects_size", _itemsSize),
        RemoteKey::Flag("show_hints_tutor", _showHintsTutor),
        RemoteKey::Flag("show_double_order", _showDoubleOrderAds),
        RemoteKey::Flag("show_double_levelup", _showDoubleLevelUpAds),
        RemoteKey::Flag("misclick_energy", _decreaseEnergyForMissclick),
        RemoteKey::Flag("show_orders_dialog", _showOrdersDialogAfterOrder),
        RemoteKey::Number("test_multiplier", _testMultiplier),
        RemoteKey::Number("nothanks_delay", _noThanksDelay),
        RemoteKey::Number("showme_delay", _showMeDelay),
        RemoteKey::Flag("locations_independency", _locationsIndependency),
        RemoteKey::Flag("combo_activated", _comboActivated),
        RemoteKey::Flag("combo_cooldown_active", _comboCooldownActive),
        RemoteKey::Number("combo_start_decrease", _comboStartDecrease),
        RemoteKey::Number("combo_decrease_speed", _comboDecreaseSpeed),
        RemoteKey::Number("combo_cooldown_reduce", _comboCooldownReduce),
        abGroup,
        RemoteKey::Number("quest_start_level", _questsStartlevel),
        RemoteKey::Number("quest_retry_delay", _questsRetryDelay),
        RemoteKey::Flag("quest_skip_rewarded", _questsSkipReward),
        RemoteKey::Number("quest_next_delay", _questsNextDelay),
        RemoteKey::Number("quests_max_count", _questsMaxCount),
        RemoteKey::Number("quests_car_speed", _questsCarSpeed),
        RemoteKey::Number("quest_energy_spend", _questsEnergySpend),
        RemoteKey::Flag("collect_on_tap", _collectOnTap),
        RemoteKey::Number("show_level_double_reward_from", _showLevelDoubleRewardFrom),
        RemoteKey::Number("show_order_double_reward_from", _showOrderDoubleRewardFrom),
        RemoteKey::Number("daily_feature_price", _dailyFeaturePrice),
        RemoteKey::Number("quest_feature_price", _questFeaturePrice),
        RemoteKey::Text("quest_skip_price", [this](const std::string& text) { return UpdateQuestsPrice(text); }),
        RemoteKey::Text("combo_bonuses", [this](const std::string& text) { return UpdateComboBonusues(text, false); }),
        RemoteKey::Text("combo_cooldown_bonuses",
                        [this](const std::string& text) { return UpdateComboBonusues(text, true); }),
        RemoteKey::List("energy_price", _energyPrices),
        RemoteKey::Text("rewarded_videos", [this](const std::string& text) { return UpdateRewardedVideos(text); }),
        RemoteKey::Text("allow_push_reward", [this](const std::string& text) { return UpdatePushReward(text); }),
        RemoteKey::List("locations_orders_mapping", _locationsOrdersMapping),
        RemoteKey::List("quest_field_items", _questsItemsOnField),
    };
}

bool GameConfiguration::UpdateQuestsPrice(const std::string& dataString)
{
    // Exactly two numbers are required. The test for a missing list comes first, since size() may
    // only be asked of a list that exists.
    const auto numbers = ParseNumberList(dataString);
    if (!numbers || numbers->size() != 2) {
        return false;
    }
    // Minutes come first and gems second: "30;5" means 5 gems for every 30 minutes, each number
    // then passing through its own range.
    _questsSkipPriceTime = Part("quest_skip_price_minutes", "quest_skip_price", numbers->front());
    _questsSkipPrice = Part("quest_skip_price_gems", "quest_skip_price", numbers->back());
    return true;
}

// Both bonus lists share this parser and its ranges; the flag picks the target list and the key
// name that goes with the numbers.
bool GameConfiguration::UpdateComboBonusues(const std::string& dataString, bool cooldown)
{
    // Entries gather in a local list that replaces the member only at the end. A failure halfway
    // thus leaves the old bonuses whole, and a success never mixes old entries with new ones.
    tuckaway::ComboBonuses bonuses;
    for (const std::string& entry : Split(dataString, ';')) {
        const auto parts = Split(entry, ':');
        // An entry without exactly two parts is passed over, so the empty piece after a trailing
        // semicolon does no harm.
        if (parts.size() != 2) {
            continue;
        }
        const auto comboCount = ParseNumber<int>(parts[0]);
        const auto reward = ParseReward(parts[1]);
        // An entry of the right shape with an unreadable half rejects the whole text, including
        // good entries before it.
        if (!comboCount || !reward) {
            return false;
        }
        const std::string key = cooldown ? "combo_cooldown_bonuses" : "combo_bonuses";
        // The text puts the combo count first, but the record takes it last. In "5:lamp_1" the 5
        // ends up as the third value, after the reward's type and count.
        bonuses.Rewards.push_back(
            {reward->DataType, Part("reward_count", key, reward->Count), Part("combo_count", key, *comboCount)});
    }
    (cooldown ? _comboCooldownBonuses : _comboBonuses) = std::move(bonuses);
    return true;
}

// Expects "count;hours", so "3;1.5" allows three adverts in an hour and a half.
bool GameConfiguration::UpdateRewardedVideos(const std::string& dataString)
{
    const auto parts = Split(dataString, ';');
    if (parts.size() != 2) {
        return false;
    }
    const auto count = ParseNumber<int>(parts[0]);
    const auto hours = ParseNumber<float>(parts[1]);
    // Both halves must parse before either field is written, so the count and its time window
    // always change together.
    if (!count || !hours) {
        return false;
    }
    _adsTryCount = Part("rewarded_videos_count", "rewarded_videos", *count);
    _adsTryTime = FractionIntoRange(RangeOf("rewarded_videos_hours"), RemoteKey::What, "rewarded_videos", *hours);
    return true;
}

// Only the count of the parsed reward is kept; its type is dropped. A text that does not parse
// leaves the field as it was.
bool GameConfiguration::UpdatePushReward(const std::string& dataString)
{
    const auto reward = ParseReward(dataString);
    if (reward) {
        _allowPushReward = Part("allow_push_reward", "allow_push_reward", reward->Count);
    }
    return reward.has_value();
}

// Call this before the remote values are applied. Afterwards the old and new names would both come
// from the same fetch, and no change would show.
void GameConfiguration::PrepareBeforeFetchRemoteConfig(const IRemoteValues& remote)
{
    CheckConfig(remote.HasKey(AbGroupKey), [&] { _abGroupOldValue = remote.Text(AbGroupKey); });
}

std::optional<std::pair<bool, std::string>> GameConfiguration::CheckUpdateAbGroup() const
{
    // Compares with the name noted before the fetch, which starts as RemoteKey::Keep, so a first
    // run that stays without a group reports nothing.
    if (_abGroupOldValue == _abGroupName) {
        return std::nullopt;
    }
    // Going from "default" to "b" gives true and "b"; going back gives false and "default".
    return std::pair(_abGroupName != RemoteKey::Keep, _abGroupName);
}

}  // namespace tuckaway
