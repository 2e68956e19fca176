#include "game/Core/NumberRanges.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace tuckaway {
namespace {

constexpr double Count = LargestSavedCount;
/// More items than any level could hold; an order's items times the test multiplier stay below `MostItemsInLevel`.
constexpr double Items = 1000;
/// A century, which keeps sums with dates inside the calendar.
constexpr double Hours = 876'000;
/// A year, in the seconds or minutes that a wait is given in. It keeps sums with dates inside the calendar.
constexpr double YearSeconds = 365.0 * 24 * 3600;
constexpr double YearMinutes = 365.0 * 24 * 60;
/// The most that starting a level or a drive can cost. The least start energy covers it, so a new game can always
/// start its first level.
constexpr double LevelCost = 25;
/// Energy is a float that regenerates by small steps. Above this cap a step is lost in its rounding.
constexpr double EnergyCap = 10'000;
/// Rewards may take energy above the cap, but not so far that a float stops counting whole points.
constexpr double SavedEnergy = 1'000'000;

constexpr std::array Ranges = std::to_array<NumberRange>({
    // Kinds of saved numbers. Every count that play makes grow saturates at the same limit (`AddToCount`).
    {"saved count", 0, Count},
    // A count that starts at 1, an index that is -1 for none, and a balance that claiming ahead may leave below 0.
    {"saved level", 1, Count},
    {"saved index", -1, Count},
    {"saved debt", -Count, Count},
    {"saved items", 0, MostItemsInLevel},
    {"saved energy", 0, SavedEnergy},
    {"saved seconds", 0, Count},

    // A new player's stock. Starting with nothing is allowed; a stock can't be negative.
    {"coins", 0, Count},
    {"crystals", 0, Count},
    {"hint_start_lamp", 0, Count},
    {"hint_start_compas", 0, Count},
    {"hint_start_magnet", 0, Count},
    // One value is the start energy and the cap: it must pay for the dearest level, and regenerate.
    {"energy", LevelCost, EnergyCap},
    {"energy_spend", 0, LevelCost},
    {"quest_energy_spend", 0, LevelCost},
    // Seconds for a point; a day at most, so that some energy always comes back.
    {"energy_restore", 1, 24 * 3600},
    {"energy_rewarded", 0, EnergyCap},
    {"energy_price", 0, Count},

    // In a level. A compass has to show for a moment; items must be seen and fit the field.
    {"hint_compas_time", 1, 3600},
    {"max_items_on_field", 1, Items},
    {"objects_size", 50, 200},
    {"quest_field_items", 1, Items},
    {"test_multiplier", 1, Items},
    // Percentages by which a repeated order asks for more and pays more; ten times at most keeps the items in range.
    {"not_unique_items_chance_min", 0, 1000},
    {"not_unique_items_chance_max", 0, 1000},
    {"not_unique_price_chance_min", 0, 1000},
    {"not_unique_price_chance_max", 0, 1000},

    // Adverts. Times are seconds, milliseconds for the two delays of a button.
    {"ads_start_time", 0, YearSeconds},
    {"ads_delay_time", 0, YearSeconds},
    {"ad_bonus_start_order", 0, Count},
    {"ad_bonus_delay_seconds", 0, YearSeconds},
    {"ad_bonus_no_find_seconds", 0, YearSeconds},
    {"show_bonus_time_seconds", 0, 3600},
    {"show_inter_after_order", 0, Count},
    {"showInterAfterOrder1OrBefore0", 0, 1},
    {"nothanks_delay", 0, 60'000},
    {"showme_delay", 0, 60'000},
    {"show_level_double_reward_from", 0, Count},
    {"show_order_double_reward_from", 0, Count},
    {"rewarded_videos_count", 0, Count},
    {"rewarded_videos_hours", 0, Hours},
    {"allow_push_reward", 0, Count},
    {"reward_count", 0, Count},

    // Combo, in seconds; a point must take a second at least to drain.
    {"combo_start_decrease", 0, 3600},
    {"combo_decrease_speed", 1, 3600},
    {"combo_cooldown_reduce", 0, 3600},
    {"combo_count", 0, Count},

    // Drive quests and the feature buildings. Delays are minutes.
    {"quest_start_level", 0, Count},
    {"quest_retry_delay", 0, YearMinutes},
    {"quest_next_delay", 0, YearMinutes},
    {"quest_skip_price_minutes", 1, YearMinutes},
    {"quest_skip_price_gems", 0, Count},
    {"quests_max_count", 0, Count},
    // In percent: a car that does not move never ends its drive.
    {"quests_car_speed", 1, 1000},
    {"daily_feature_price", 0, Count},
    {"quest_feature_price", 0, Count},
    {"locations_orders_mapping", 0, Count},
    {"tournament_item_ids", 0, Count},

    // A pack of boosters gives one at least, and costs no less than nothing.
    {"booster_pack_count", 1, Count},
    {"booster_pack_price", 0, Count},

    {"specorder_start", 0, Count},
    {"specorder_items", 1, Items},
    {"specorder_reward_min", 0, Count},
    {"specorder_reward_max", 0, Count},
    {"specorder_next_min", 0, Count},
    {"specorder_next_max", 0, Count},

    {"tournament_start_hours", 0, Hours},
    {"tournament_min_level", 0, Count},
    {"tournament_items_on_order_min", 0, Items},
    {"tournament_items_on_order_max", 0, Items},
    {"tournament_length_hours", 0, Hours},
    {"tournament_next_hours", 0, Hours},
    {"tournament_items_count_chain", 1, Count},
});

}  // namespace

const NumberRange& RangeOf(std::string_view name)
{
    const auto* found = std::ranges::find(Ranges, name, &NumberRange::name);
    if (found == Ranges.end()) {
        throw std::out_of_range("no range for the number " + std::string(name));
    }
    return *found;
}

int IntoRange(const NumberRange& range, std::string_view what, std::string_view key, double number)
{
    const double whole = std::trunc(number);
    const int used = range.Nearest<int>(whole);
    if (!range.Holds(whole)) {
        WarnOutOfRange(what, key, fmt::format("{}", number), fmt::format("{}", used));
    }
    return used;
}

float FractionIntoRange(const NumberRange& range, std::string_view what, std::string_view key, double number)
{
    const float used = range.Nearest<float>(number);
    if (!range.Holds(number)) {
        WarnOutOfRange(what, key, fmt::format("{}", number), fmt::format("{}", used));
    }
    return used;
}

void WarnOutOfRange(std::string_view what, std::string_view key, std::string_view number, std::string_view used)
{
    Log::Warning("{} {} = {} is out of range, {} is used", what, key, number, used);
}

void AddToCount(int& count, int added)
{
    count = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} + added, 0, LargestSavedCount));
}

void AddToEnergy(float& energy, float added)
{
    energy = static_cast<float>(std::clamp<double>(double{energy} + added, 0, SavedEnergy));
}

}  // namespace tuckaway
