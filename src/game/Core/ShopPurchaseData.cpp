/*
 * Names the kind and amount of a reward or price for `Fields`.
 */
#include "game/Core/ShopPurchaseData.h"

#include "engine/data/Fields.h"

namespace tuckaway {

void ShopPurchaseData::Describe(Fields& fields)
{
    fields("DataType", DataType);
    fields("Count", Count);
}

}  // namespace tuckaway
