/*
 * Finds a quest in two steps: first the character's ladder, then the level within it. `GetConfig`
 * logs a failed step and returns null, and `HasConfig` takes the same steps silently. Returned
 * pointers lead into the config's own vectors.
 */
#include "game/Configs/QuestsConfig.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "game/Configs/Lookup.h"

namespace tuckaway {

void QuestRewardConfig::Describe(Fields& fields)
{
    fields("Level", Level);
    fields("ItemsCount", ItemsCount);
    fields("Reward", Reward);
    fields("Count", Count);
}

void QuestConfig::Describe(Fields& fields)
{
    fields("CharacterId", CharacterId);
    fields("Rewards", Rewards);
}

void QuestsConfig::Describe(Fields& fields)
{
    fields("_questConfigs", _questConfigs);
}

const QuestRewardConfig* QuestsConfig::GetConfig(CharacterId characterId, int level) const
{
    const QuestConfig* ladder = FindFirst(_questConfigs, &QuestConfig::CharacterId, characterId);
    if (!ladder) {
        Log::Error("Couldn't find quest value - Rewards for character {}", characterId);
        return nullptr;
    }
    const QuestRewardConfig* quest = FindFirst(ladder->Rewards, &QuestRewardConfig::Level, level);
    if (!quest) {
        // "Reward" here means that the ladder exists but lacks the level; "Rewards" above means
        // that the character has no ladder.
        Log::Error("Couldn't find quest value - Reward for character {}", characterId);
    }
    return quest;
}

bool QuestsConfig::HasConfig(CharacterId characterId, int level) const
{
    const QuestConfig* ladder = FindFirst(_questConfigs, &QuestConfig::CharacterId, characterId);
    // The null check must come first, as the second search reads through `ladder`.
    return ladder && FindFirst(ladder->Rewards, &QuestRewardConfig::Level, level);
}

}  // namespace tuckaway
