#pragma once

#include "game/Core/CharacterId.h"

#include <memory>
#include <vector>

namespace tuckaway {

class Fields;

/// One character's card in the diary.
struct CharacterDiaryData {
    tuckaway::CharacterId CharacterId = tuckaway::CharacterId::Hero;
    /// Not yet seen in the diary.
    bool IsNew = false;
    int CompleteOrdersCount = 0;
    /// The threshold that was claimed last, or 0.
    int LastTakenRewardsForOrdersCount = 0;
    /// The same as the last one when all are claimed.
    int NextTakenRewardsForOrdersCount = 0;

    bool HasRewardsLeft() const { return NextTakenRewardsForOrdersCount > LastTakenRewardsForOrdersCount; }
    bool IsClaimable() const { return HasRewardsLeft() && CompleteOrdersCount >= NextTakenRewardsForOrdersCount; }

    void Describe(Fields& fields);
};

/// The save block "DiaryData".
struct DiaryData {
    std::vector<std::shared_ptr<CharacterDiaryData>> Datas;

    void Describe(Fields& fields);
};

}  // namespace tuckaway
