#pragma once

#include "game/Core/CurrencyDataType.h"

namespace tuckaway {

class Fields;

/// One line of a reward or a price.
struct ShopPurchaseData {
    CurrencyDataType DataType = CurrencyDataType::Gems;
    int Count = 0;

    void Describe(Fields& fields);
    bool operator==(const ShopPurchaseData&) const = default;
};

}  // namespace tuckaway
