/*
 * Measures a character's order count against its rewards, each set at an OrdersCount: the next
 * threshold, the reward at an exact count, and how many are reached. All three queries go through
 * Find, which logs an unknown character, and they turn its null into -1, null and 0 in turn.
 */
#include "game/Configs/DiaryConfig.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "game/Configs/Lookup.h"

#include <optional>

namespace tuckaway {

void DiaryCharacterRewardConfig::Describe(Fields& fields)
{
    fields("OrdersCount", OrdersCount);
    fields("Reward", Reward);
    fields("Count", Count);
}

void DiaryCharacterConfig::Describe(Fields& fields)
{
    fields("CharacterId", CharacterId);
    fields("Rewards", Rewards);
}

void DiaryConfig::Describe(Fields& fields)
{
    fields("_characterDataConfigs", _characterDataConfigs);
}

int DiaryConfig::NextRewardForPersonage(CharacterId characterId, int takenCount) const
{
    const DiaryCharacterConfig* character = Find(characterId);
    if (!character) {
        return -1;
    }
    // Ends as the lowest threshold above takenCount, so the rows need no order. With thresholds 5,
    // 10 and 20, a count of 5 gives 10, while 20 has nothing above it and comes back as 20.
    std::optional<int> next;
    for (const DiaryCharacterRewardConfig& reward : character->Rewards) {
        if (reward.OrdersCount > takenCount && (!next || reward.OrdersCount < *next)) {
            next = reward.OrdersCount;
        }
    }
    return next.value_or(takenCount);
}

const DiaryCharacterRewardConfig* DiaryConfig::GetRewardConfigByCharacterAndCount(CharacterId characterId,
                                                                                  int count) const
{
    const DiaryCharacterConfig* character = Find(characterId);
    // Only an exact match counts. A known character without a reward at this count also gives
    // null, but logs nothing.
    return character ? FindFirst(character->Rewards, &DiaryCharacterRewardConfig::OrdersCount, count) : nullptr;
}

int DiaryConfig::GetRewardConfigProgressByCharacterAndCount(CharacterId characterId, int count) const
{
    const DiaryCharacterConfig* character = Find(characterId);
    const auto isReached = [count](const DiaryCharacterRewardConfig& reward) { return reward.OrdersCount <= count; };
    return character ? static_cast<int>(std::ranges::count_if(character->Rewards, isReached)) : 0;
}

const DiaryCharacterConfig* DiaryConfig::Find(CharacterId characterId) const
{
    const DiaryCharacterConfig* character =
        FindFirst(_characterDataConfigs, &DiaryCharacterConfig::CharacterId, characterId);
    if (!character) {
        Log::Error("Couldn't find personage - {} in diary config", characterId);
    }
    return character;
}

}  // namespace tuckaway
