/*
 * Fills one reward row with a count between its prefix and postfix, or hides it when the list has
 * no reward of its kind.
 */
#include "game/UI/Framework/ShopInformerItem.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Text.h"

namespace tuckaway {

void ShopInformerItem::Describe(Fields& fields)
{
    fields("_purchaseDataType", _purchaseDataType);
    fields("_counterTxt", _counterTxt);
    fields.Optional("_prefix", _prefix);
    fields.Optional("_postfix", _postfix);
}

void ShopInformerItem::Init(int count)
{
    _counterTxt->SetText(_prefix + std::to_string(count) + _postfix);
    Show(true);
}

void ShopInformerItem::Init(std::span<const ShopPurchaseData> rewards)
{
    for (const ShopPurchaseData& reward : rewards) {
        if (reward.DataType == _purchaseDataType) {
            Init(reward.Count);
            // Counts are not summed: given 5 and then 3 of this kind, the row shows 5.
            return;
        }
    }
    Show(false);
}

TUCKAWAY_COMPONENT(ShopInformerItem);

}  // namespace tuckaway
