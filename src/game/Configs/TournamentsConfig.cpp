/*
 * Ties the tournament rules to their data names and remote keys. Plain numbers and the item ids
 * map to one key each, but a reward step is spread over three text keys: rewards, premium rewards
 * and item counts. `UpdateRewardChains` joins these by position and replaces the whole ladder, or
 * leaves it alone if they do not fit together.
 */
#include "game/Configs/TournamentsConfig.h"

#include "engine/core/Strings.h"
#include "engine/data/Fields.h"
#include "game/Configs/CollectableItemsConfig.h"
#include "game/Configs/RemoteText.h"
#include "game/Core/NumberRanges.h"

namespace tuckaway {
namespace {

constexpr const char* RewardsKey = "tournament_rewards_chain";
constexpr const char* PremiumKey = "tournament_rewards_chain_premium";
constexpr const char* CountsKey = "tournament_items_count_chain";

// The range name and the logged key are separate because both reward chains share the range
// "reward_count".
int Part(const char* range, const char* key, int number)
{
    return IntoRange(RangeOf(range), RemoteKey::What, key, number);
}

}  // namespace

void TournamentRewardConfig::Describe(Fields& fields)
{
    fields("RewardType", RewardType);
    fields("RewardCount", RewardCount);
    fields("PremiumRewardType", PremiumRewardType);
    fields("PremiumRewardCount", PremiumRewardCount);
    fields("ItemsCount", ItemsCount);
}

void TournamentConfig::Describe(Fields& fields)
{
    fields("StartHours", StartHours);
    fields("MinLevel", MinLevel);
    fields("MinItems", MinItems);
    fields("MaxItems", MaxItems);
    fields("LengthHours", LengthHours);
    fields("NexthHours", NexthHours);
    fields("ItemIds", ItemIds);
    fields("RewardConfigs", RewardConfigs);
}

void TournamentsConfig::Describe(Fields& fields)
{
    fields("_tournamentConfig", _tournamentConfig);
}

std::vector<RemoteKey> TournamentsConfig::RemoteKeys()
{
    TournamentConfig& config = _tournamentConfig;
    const std::string keep = RemoteKey::Keep;
    // The first chain's reader takes in all three keys, so the other two have nothing left to do.
    // Reading again there would repeat the work and its warnings.
    const auto readWithFirstChain = [](const IRemoteValues&) { return true; };
    return {
        RemoteKey::Number("tournament_start_hours", config.StartHours),
        RemoteKey::Number("tournament_min_level", config.MinLevel),
        RemoteKey::Number("tournament_items_on_order_min", config.MinItems),
        RemoteKey::Number("tournament_items_on_order_max", config.MaxItems),
        RemoteKey::Number("tournament_length_hours", config.LengthHours),
        RemoteKey::Number("tournament_next_hours", config.NexthHours),
        RemoteKey::List("tournament_item_ids", config.ItemIds, HasLookOfItsOwn),
        {RewardsKey, keep,
         [this](const IRemoteValues& remote) {
             // The reader captures `this`, so the returned keys must not outlive the config.
             UpdateRewardChains(remote);
             return true;
         }},
        {PremiumKey, keep, readWithFirstChain},
        {CountsKey, keep, readWithFirstChain},
    };
}

void TournamentsConfig::UpdateRewardChains(const IRemoteValues& remote)
{
    for (const char* key : {RewardsKey, PremiumKey, CountsKey}) {
        // One key that is absent or still holds the `Keep` text is enough to leave the authored
        // ladder in place.
        if (!remote.HasKey(key) || remote.Text(key) == RemoteKey::Keep) {
            return;
        }
    }
    // Chains that do not add up leave the authored steps as they are, and quietly: the three keys are read as one.
    const auto rewards = Split(remote.Text(RewardsKey), ';');
    const auto premiums = Split(remote.Text(PremiumKey), ';');
    const auto counts = ParseNumberList(remote.Text(CountsKey));
    // Position i of each list describes step i, so the lengths must agree: three rewards and three
    // premiums with two counts change nothing. This also keeps the indexing below within bounds.
    if (!counts || counts->size() != rewards.size() || counts->size() != premiums.size()) {
        return;
    }

    // Steps gather in a list of their own, so a bad entry halfway through cannot leave a ladder
    // that is part old, part new.
    std::vector<TournamentRewardConfig> steps;
    for (std::size_t i = 0; i < counts->size(); ++i) {
        const auto reward = ParseReward(rewards[i]);
        const auto premium = ParseReward(premiums[i]);
        if (!reward || !premium) {
            return;
        }
        const auto count = [](const char* key, int number) { return Part("reward_count", key, number); };
        // Numbers out of range are corrected rather than refused: an items count of 0 becomes 1,
        // with a warning.
        steps.push_back({reward->DataType, count(RewardsKey, reward->Count), premium->DataType,
                         count(PremiumKey, premium->Count),
                         Part("tournament_items_count_chain", CountsKey, (*counts)[i])});
    }
    // Replaces the vector's contents, so a reference to a single step does not survive this, while
    // one to the config does.
    _tournamentConfig.RewardConfigs = std::move(steps);
}

}  // namespace tuckaway
