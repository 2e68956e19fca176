/*
 * Feeds remote values to the shipped game, shop, tournament and special order configs and checks
 * which fields move and what is logged. The fixture takes the defaults from the shipped configs
 * themselves. Apply then activates a set of texts, lets the four configs update, and returns the
 * fields that differ from a snapshot taken just before. The configs keep their state from one
 * Apply to the next, so loops that expect an exact change call Apply with no values after each
 * case to go back to the defaults. The captured log shows whether a value was taken, pulled into
 * its range or refused.
 */
#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/data/Json.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Configs/RemoteConfigObjectsMap.h"
#include "game/Configs/ShopConfig.h"
#include "game/Configs/SpecialOrderConfig.h"
#include "game/Configs/TournamentsConfig.h"
#include "platform/RemoteValues.h"
#include "support/ShippedConfigs.h"

#include <gmock/gmock.h>

namespace tuckaway {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

/// Each field's value as JSON, by the field's name.
using FieldValues = std::map<std::string, std::string>;

class RemoteOverridesTest : public testing::Test {
protected:
    // Runs after the members below are built, so the defaults are read from configs that no remote
    // value has touched yet. Taken later, they would contain the overrides, and Apply with no
    // values could not restore the shipped state.
    RemoteOverridesTest() { remote.SetDefaults(RemoteConfigObjectsMap(game, shop, tournaments, special).GetDefault()); }

    /// The fields that the values changed.
    FieldValues Apply(RemoteValues::Texts values)
    {
        // The comparison is with the state just before this call, not with the shipped state. A
        // field that falls back to its default because its key is no longer given therefore counts
        // as changed too.
        const FieldValues before = Snapshot();
        remote.SetActivated(std::move(values));
        for (RemoteAsset* asset : std::array<RemoteAsset*, 4>{&game, &shop, &tournaments, &special}) {
            asset->UpdateFromRemoteConfig(remote);
        }
        FieldValues changed = Snapshot();
        // Both snapshots must hold the same names, because at() throws for a field that appears
        // only after the update.
        std::erase_if(changed, [&](const auto& field) { return before.at(field.first) == field.second; });
        return changed;
    }

    // Puts the top-level fields of the four configs into one flat map, so that a test sees an
    // override that lands in the wrong config. Names have to differ between the configs, since a
    // later field would replace an earlier one of the same name.
    FieldValues Snapshot() const
    {
        FieldValues fields;
        for (const Value& asset :
             {ToValue(game), ToValue(shop), ToValue(tournaments.GetConfig()), ToValue(special.GetConfig())}) {
            for (const std::string& name : asset.Keys()) {
                const Value& value = asset[name];
                // A number is printed from its real value, so 777 reads "777" whether the field is
                // an integer or a float. Anything else is written as JSON: a flag becomes "true"
                // and a list becomes "[5,1]".
                fields[name] = value.IsNumber() ? fmt::format("{}", value.AsReal()) : WriteJson(value);
            }
        }
        return fields;
    }

    // Must stay the first member: the four references below are initialised from it, in order of
    // declaration.
    ShippedConfigs configs;
    GameConfiguration& game = configs.Get<GameConfiguration>();
    ShopConfig& shop = configs.Get<ShopConfig>();
    TournamentsConfig& tournaments = configs.Get<TournamentsConfig>();
    SpecialOrderConfig& special = configs.Get<SpecialOrderConfig>();
    RemoteValues remote;
    Log::Capture log;
};

TEST_F(RemoteOverridesTest, TheDefaultsLeaveTheShippedValuesAlone)
{
    EXPECT_THAT(Apply({}), IsEmpty());
    EXPECT_THAT(log.errors, IsEmpty());
}

// The whole map of changes is compared, so a key that moves a second field fails as surely as one
// that moves none. The shipped value must differ from the override as well, or the field would not
// show up as changed.
TEST_F(RemoteOverridesTest, EveryNumberReachesItsFieldAloneWithoutItsFraction)
{
    // 777.9 lies in the range of most; these have narrower ones.
    const std::map<std::string, std::pair<const char*, const char*>> narrow = {
        {"energy_spend", {"15.9", "15"}},
        {"quest_energy_spend", {"15.9", "15"}},
        {"objects_size", {"150.9", "150"}},
        {"showInterAfterOrder1OrBefore0", {"0.9", "0"}},
    };
    const std::pair<const char*, const char*> keys[] = {
        {"coins", "_initialCoins"},
        {"crystals", "_initialGems"},
        {"energy_spend", "_energySpend"},
        {"energy_restore", "_energuIncrease"},
        {"energy_rewarded", "_energyReward"},
        {"hint_start_lamp", "_initialHintsCount"},
        {"hint_start_compas", "_initialCompasCount"},
        {"hint_start_magnet", "_initialMagnetCount"},
        {"hint_compas_time", "_compasDuration"},
        {"not_unique_items_chance_min", "_notUniqueItemsChanseMin"},
        {"not_unique_items_chance_max", "_notUniqueItemsChanseMax"},
        {"not_unique_price_chance_min", "_notUniquePriceChanseMin"},
        {"not_unique_price_chance_max", "_notUniquePriceChanseMax"},
        {"max_items_on_field", "_maxItemsOnField"},
        {"ads_start_time", "_adsStartTime"},
        {"ads_delay_time", "_adsDelayTime"},
        {"ad_bonus_start_order", "_adBonusStartOrder"},
        {"ad_bonus_delay_seconds", "_adBonusDelaySeconds"},
        {"ad_bonus_no_find_seconds", "_adBonusNoFindSeconds"},
        {"show_bonus_time_seconds", "_showBonusTimeSeconds"},
        {"show_inter_after_order", "_showInterAfterOrder"},
        {"showInterAfterOrder1OrBefore0", "_showInterAfterOrder1OrBefore0"},
        {"objects_size", "_itemsSize"},
        {"test_multiplier", "_testMultiplier"},
        {"nothanks_delay", "_noThanksDelay"},
        {"showme_delay", "_showMeDelay"},
        {"combo_start_decrease", "_comboStartDecrease"},
        {"combo_decrease_speed", "_comboDecreaseSpeed"},
        {"combo_cooldown_reduce", "_comboCooldownReduce"},
        {"quest_start_level", "_questsStartlevel"},
        {"quest_retry_delay", "_questsRetryDelay"},
        {"quest_next_delay", "_questsNextDelay"},
        {"quests_max_count", "_questsMaxCount"},
        {"quests_car_speed", "_questsCarSpeed"},
        {"quest_energy_spend", "_questsEnergySpend"},
        {"show_level_double_reward_from", "_showLevelDoubleRewardFrom"},
        {"show_order_double_reward_from", "_showOrderDoubleRewardFrom"},
        {"daily_feature_price", "_dailyFeaturePrice"},
        {"quest_feature_price", "_questFeaturePrice"},
        {"specorder_start", "FirsStartAfterOrders"},
        {"specorder_items", "ItemsCount"},
        {"specorder_reward_min", "MinReward"},
        {"specorder_reward_max", "MaxReward"},
        {"specorder_next_min", "MinNextOrdersCount"},
        {"specorder_next_max", "MaxNextOrdersCount"},
        {"tournament_start_hours", "StartHours"},
        {"tournament_min_level", "MinLevel"},
        {"tournament_items_on_order_min", "MinItems"},
        {"tournament_items_on_order_max", "MaxItems"},
        {"tournament_length_hours", "LengthHours"},
        {"tournament_next_hours", "NexthHours"},
    };
    for (const auto& [key, field] : keys) {
        // A key listed in narrow brings its own pair, such as 15.9 and 15. Any other key is tried
        // with 777.9 and has to arrive as 777, which shows that the fraction is cut off and not
        // rounded up.
        const auto [value, used] = narrow.contains(key) ? narrow.at(key) : std::pair("777.9", "777");
        EXPECT_EQ(Apply({{key, value}}), (FieldValues{{field, used}})) << key;
        // Back to the defaults. Otherwise the next key's result would also contain this field on
        // its way back from the override.
        Apply({});
    }
    // The key energy is apart from the table because it fills two fields at once. Giving coins
    // beside it shows that two keys apply in the same update, with 3.7 cut to 3.
    EXPECT_EQ(Apply({{"energy", "77"}, {"coins", "3.7"}}),
              (FieldValues{{"_energyMaxValue", "77"}, {"_initialEnergy", "77"}, {"_initialCoins", "3"}}));
    // Guards the values chosen above: one outside its range would be replaced by an end of that
    // range, and the test would no longer be about the fraction.
    EXPECT_THAT(log.lines, testing::Not(testing::Contains(HasSubstr("out of range"))));
}

TEST_F(RemoteOverridesTest, EveryFlagReachesItsFieldAlone)
{
    const std::pair<const char*, const char*> keys[] = {
        {"show_bonus_after_ad", "_showBonusAfterAd"},
        {"show_hints_tutor", "_showHintsTutor"},
        {"show_double_order", "_showDoubleOrderAds"},
        {"show_double_levelup", "_showDoubleLevelUpAds"},
        {"misclick_energy", "_decreaseEnergyForMissclick"},
        {"show_orders_dialog", "_showOrdersDialogAfterOrder"},
        {"locations_independency", "_locationsIndependency"},
        {"combo_activated", "_comboActivated"},
        {"combo_cooldown_active", "_comboCooldownActive"},
        {"quest_skip_rewarded", "_questsSkipReward"},
        {"collect_on_tap", "_collectOnTap"},
        {"specorder_max_location", "UseMaxLocation"},
        {"specorder_new_day", "StartOnNewDay"},
        {"specorder_newday_hide", "HideOnNewtDay"},
        {"specorder_double_reward", "GiveDoubleReward"},
    };
    for (const auto& [key, field] : keys) {
        // The opposite of the present value is sent, so the flag is certain to change whichever
        // way it is shipped.
        const std::string opposite = Snapshot().at(field) == "true" ? "false" : "true";
        EXPECT_EQ(Apply({{key, opposite}}), (FieldValues{{field, opposite}})) << key;
        Apply({});
    }
}

// These values are lists or pairs in a text of their own format, so the parsed results are read
// through the getters instead of being compared as JSON.
TEST_F(RemoteOverridesTest, EveryTextReachesItsFields)
{
    using enum CurrencyDataType;
    Apply({
        {"quest_skip_price", "30;5"},
        {"combo_bonuses", "5:lamp_1;10:coin_2;oops"},
        {"combo_cooldown_bonuses", "nothing"},
        {"energy_price", "1;2;3"},
        {"rewarded_videos", "4;2.5"},
        {"allow_push_reward", "lamp_9"},
        {"locations_orders_mapping", "3;8"},
        {"quest_field_items", "5;7"},
        {"tournament_item_ids", "4;8;11"},
        {"tournament_rewards_chain", "lamp_1;magnet_2"},
        {"tournament_rewards_chain_premium", "compas_3;energy_4"},
        {"tournament_items_count_chain", "10;15"},
    });

    EXPECT_EQ(std::pair(game.QuestsSkipPriceTime(), game.QuestsSkipPrice()), std::pair(30, 5));
    // In "5:lamp_1" the number before the colon becomes the last member of the reward and the
    // number after the underscore its count. The entry "oops" has no colon and is passed over,
    // while its neighbours are kept.
    EXPECT_THAT(game.ComboBonuses().Rewards, ElementsAre(ComboBonusReward{Bulb, 1, 5}, ComboBonusReward{Gems, 2, 10}));
    EXPECT_THAT(game.ComboCooldownBonuses().Rewards, IsEmpty());
    // The index is held within the list: -3 gives the first price and 9 gives the last.
    EXPECT_THAT((std::array{game.GetEnergyPrice(-3), game.GetEnergyPrice(1), game.GetEnergyPrice(9)}),
                ElementsAre(1, 2, 3));
    EXPECT_EQ(std::pair(game.AdsTryCount(), game.AdsTryTime()), std::pair(4, 2.5f));
    EXPECT_EQ(game.AllowPushReward(), 9);
    EXPECT_THAT(game.LocationsIndepencyMapping(), ElementsAre(3, 8));
    EXPECT_THAT(game.QuestsItemsOnField(), ElementsAre(5, 7));
    EXPECT_THAT(tournaments.GetConfig().ItemIds, ElementsAre(4, 8, 11));
    // The three chains are joined by position. The first row takes lamp_1, compas_3 and 10, the
    // second takes magnet_2, energy_4 and 15.
    EXPECT_THAT(tournaments.GetConfig().RewardConfigs,
                ElementsAre(testing::FieldsAre(Bulb, 1, Compass, 3, 10), testing::FieldsAre(Magnet, 2, Energy, 4, 15)));

    for (const std::string pack : {"lamp_1", "lamp_2", "compass_1", "compass_2", "magnet_1", "magnet_2"}) {
        Apply({{"buy_" + pack, "55;44"}});
        EXPECT_EQ(shop.GetSimpleBoosterItemById(pack)->BoosterCount, 55) << pack;
        EXPECT_EQ(shop.GetSimpleBoosterItemById(pack)->Price, 44) << pack;
    }
    // Covers the texts above as well, so the skipped "oops" and the cooldown bonuses that came out
    // empty are not errors.
    EXPECT_THAT(log.errors, IsEmpty());
}

// A refused value leaves its field as it was, even if part of it could be read: "3;x" must not
// change the count of the pack. The second key in each update proves that the refusal does not
// stop the rest.
TEST_F(RemoteOverridesTest, AnUnusableValueIsLoggedAndTheOtherKeysStillApply)
{
    // A combo entry with a colon but no count, as in "6:lamp", spoils the whole text, unlike an
    // entry without a colon, which is skipped. A pair needs exactly two parts, so both "30" and
    // "3;40;1" are refused, and "2,5" is not read as a decimal number.
    const std::pair<const char*, const char*> values[] = {
        {"coins", "lots"},
        {"coins", "nan"},
        {"coins", "inf"},
        {"collect_on_tap", "maybe"},
        {"quest_skip_price", "30"},
        {"energy_price", ""},
        {"energy_price", "1;;3"},
        {"rewarded_videos", "4;2,5"},
        {"rewarded_videos", "4;inf"},
        {"allow_push_reward", "3"},
        {"combo_bonuses", "5:lamp_1;6:lamp"},
        {"buy_compass_2", "3;40;1"},
        {"buy_lamp_1", "3;x"},
        {"tournament_item_ids", "4;6"},
        {"tournament_item_ids", "18"},
        {"tournament_item_ids", ""},
    };
    for (const auto& [key, value] : values) {
        // The capture gathers errors over the whole test, and each case must see exactly one of
        // its own.
        log.errors.clear();
        EXPECT_EQ(Apply({{key, value}, {"specorder_next_max", "777"}}), (FieldValues{{"MaxNextOrdersCount", "777"}}))
            << key << " = " << value;
        EXPECT_THAT(log.errors, ElementsAre(EndsWith(key))) << value;
        Apply({});
    }
}

// Unlike an unusable text, a number that is too large or too small is still applied, after being
// moved to the nearer end of its range. This is a warning in the log and not an error.
TEST_F(RemoteOverridesTest, ANumberOutOfItsRangeIsUsedAtItsNearestEndWithOneWarning)
{
    // An empty map of fields means that the end of the range equals the shipped value, so nothing
    // moves although the warning is still due. The lowest energy, 25, equals the highest
    // energy_spend, 25, so even the worst pair of values leaves enough for one level. In a pair or
    // list each number has its own range: "5;0" becomes [5,1].
    const struct {
        const char* key;
        const char* value;
        FieldValues fields;
    } cases[] = {
        // What a new game starts with, and what a level costs: it still starts, and pays for its first level.
        {"energy", "2147483647", {{"_energyMaxValue", "10000"}, {"_initialEnergy", "10000"}}},
        {"energy", "1", {{"_energyMaxValue", "25"}, {"_initialEnergy", "25"}}},
        {"energy", "0", {{"_energyMaxValue", "25"}, {"_initialEnergy", "25"}}},
        {"energy_spend", "-2147483648", {{"_energySpend", "0"}}},
        {"energy_spend", "2147483647", {{"_energySpend", "25"}}},
        {"coins", "-100000", {}},
        {"coins", "3e9", {{"_initialCoins", "1000000000"}}},
        {"crystals", "-1", {{"_initialGems", "0"}}},
        {"objects_size", "1e9", {{"_itemsSize", "200"}}},
        {"objects_size", "1", {{"_itemsSize", "50"}}},
        {"energy_restore", "0.5", {{"_energuIncrease", "1"}}},
        {"max_items_on_field", "0", {{"_maxItemsOnField", "1"}}},
        {"ads_delay_time", "1e300", {{"_adsDelayTime", "31536000"}}},
        {"tournament_length_hours", "2000000000", {{"LengthHours", "876000"}}},
        {"specorder_items", "0", {{"ItemsCount", "1"}}},
        {"quest_skip_price", "0;5", {{"_questsSkipPriceTime", "1"}, {"_questsSkipPrice", "5"}}},
        {"quest_field_items", "5;0", {{"_questsItemsOnField", "[5,1]"}}},
        {"energy_price", "-30;45", {{"_energyPrices", "[0,45]"}}},
        {"rewarded_videos", "4;-1e9", {{"_adsTryCount", "4"}, {"_adsTryTime", "0"}}},
    };
    for (const auto& [key, value, fields] : cases) {
        log.lines.clear();
        EXPECT_EQ(Apply({{key, value}}), fields) << key << " = " << value;
        // Exactly one line for each case, even for energy, which fills two fields.
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr(fmt::format("Remote value {} = ", key))));
        EXPECT_THAT(log.errors, IsEmpty());
        Apply({});
    }

    // A pack gives at least one booster but may cost nothing, so -3 becomes 1 and -40 becomes 0.
    Apply({{"buy_lamp_1", "-3;-40"}});
    EXPECT_EQ(shop.GetSimpleBoosterItemById("lamp_1")->BoosterCount, 1);
    EXPECT_EQ(shop.GetSimpleBoosterItemById("lamp_1")->Price, 0);
    // The minus sign after the underscore is read as part of the number, so lamp_-1 is a count
    // below its range, raised to 0, and not a malformed entry.
    Apply({{"combo_bonuses", "-5:lamp_-1"}, {"allow_push_reward", "gem_-7"}});
    EXPECT_THAT(game.ComboBonuses().Rewards, ElementsAre(ComboBonusReward{CurrencyDataType::Bulb, 0, 0}));
    EXPECT_EQ(game.AllowPushReward(), 0);
}

// The chains are only useful together, row by row. Each case spoils one of them, by a missing
// entry, a malformed one or the word default, and the correct lamp_1;gem_5 must then be left
// unused too.
TEST_F(RemoteOverridesTest, TheRewardChainsApplyWholeOrNotAtAll)
{
    for (const auto& [premium, counts] :
         {std::pair{"gem_1;gem_2", "10"}, {"gem_1;lamp1", "10;15"}, {"gem_1;gem_2", "10;x"}, {"default", "10;15"}}) {
        // No return to the defaults is needed between the cases, since each of them has to leave
        // the configs unchanged.
        EXPECT_THAT(Apply({{"tournament_rewards_chain", "lamp_1;gem_5"},
                           {"tournament_rewards_chain_premium", premium},
                           {"tournament_items_count_chain", counts}}),
                    IsEmpty())
            << premium << " " << counts;
    }
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(RemoteOverridesTest, OnlyAChangeOfTestGroupIsReported)
{
    // The order matters: the preparation runs while the values of the previous fetch are still
    // active, so that the check after the update has an old group to compare with.
    const auto fetch = [&](RemoteValues::Texts values) {
        game.PrepareBeforeFetchRemoteConfig(remote);
        Apply(std::move(values));
        return game.CheckUpdateAbGroup();
    };
    EXPECT_EQ(fetch({{"ab_group_name", "groupA"}}), std::pair(true, std::string("groupA")));
    EXPECT_EQ(fetch({{"ab_group_name", "groupA"}}), std::nullopt);
    // Losing the group counts as a change as well. The flag is true on entering groupA and false
    // on falling back to default.
    EXPECT_EQ(fetch({}), std::pair(false, std::string("default")));
}

}  // namespace
}  // namespace tuckaway
