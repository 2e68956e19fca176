#pragma once

#include "game/Configs/CSVPopulableAsset.h"
#include "game/Core/CharacterId.h"
#include "game/Core/CurrencyDataType.h"

#include <vector>

namespace tuckaway {

class Fields;

struct QuestRewardConfig {
    /// Counted from 1.
    int Level = 0;
    int ItemsCount = 0;
    CurrencyDataType Reward = CurrencyDataType::Gems;
    int Count = 0;

    void Describe(Fields& fields);
};

struct QuestConfig {
    tuckaway::CharacterId CharacterId = tuckaway::CharacterId::Hero;
    std::vector<QuestRewardConfig> Rewards;

    void Describe(Fields& fields);
};

/// Each character's ladder of drive quests.
class QuestsConfig final : public CSVPopulableAsset {
public:
    QuestsConfig() = default;
    explicit QuestsConfig(std::vector<QuestConfig> questConfigs) : _questConfigs(std::move(questConfigs)) {}

    void Describe(Fields& fields);

    /// Logs an error when there is none.
    const QuestRewardConfig* GetConfig(CharacterId characterId, int level) const;
    /// Whether the ladder reaches this level.
    bool HasConfig(CharacterId characterId, int level) const;

private:
    std::vector<QuestConfig> _questConfigs;
};

}  // namespace tuckaway
