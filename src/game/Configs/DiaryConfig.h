#pragma once

#include "game/Configs/CSVPopulableAsset.h"
#include "game/Core/CharacterId.h"
#include "game/Core/CurrencyDataType.h"

#include <vector>

namespace tuckaway {

class Fields;

struct DiaryCharacterRewardConfig {
    int OrdersCount = 0;
    CurrencyDataType Reward = CurrencyDataType::Gems;
    int Count = 0;

    void Describe(Fields& fields);
};

struct DiaryCharacterConfig {
    tuckaway::CharacterId CharacterId = tuckaway::CharacterId::Hero;
    std::vector<DiaryCharacterRewardConfig> Rewards;

    void Describe(Fields& fields);
};

/// What the diary pays for so many of a character's orders.
class DiaryConfig final : public CSVPopulableAsset {
public:
    DiaryConfig() = default;
    explicit DiaryConfig(std::vector<DiaryCharacterConfig> characterDataConfigs)
        : _characterDataConfigs(std::move(characterDataConfigs))
    {}

    void Describe(Fields& fields);

    /// The next threshold above `takenCount`; `takenCount` itself past the last one; -1 for an unknown character.
    int NextRewardForPersonage(CharacterId characterId, int takenCount) const;
    const DiaryCharacterRewardConfig* GetRewardConfigByCharacterAndCount(CharacterId characterId, int count) const;
    /// How many thresholds `count` orders reach.
    int GetRewardConfigProgressByCharacterAndCount(CharacterId characterId, int count) const;

private:
    const DiaryCharacterConfig* Find(CharacterId characterId) const;

    std::vector<DiaryCharacterConfig> _characterDataConfigs;
};

}  // namespace tuckaway
