#pragma once

#include "game/Core/CurrencyDataType.h"

namespace tuckaway {

class Fields;

/// What a combo pays when it reaches `ComboCount` finds.
struct ComboBonusReward {
    CurrencyDataType DataType = CurrencyDataType::Gems;
    int Count = 0;
    int ComboCount = 0;

    void Describe(Fields& fields);
    bool operator==(const ComboBonusReward&) const = default;
};

}  // namespace tuckaway
