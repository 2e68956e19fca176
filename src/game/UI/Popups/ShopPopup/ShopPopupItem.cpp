/*
 * Fills one shop entry with its count and price, and turns a press of its buy button into
 * `OnBuyClick`.
 */
#include "game/UI/Popups/ShopPopup/ShopPopupItem.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tuckaway {

void ShopPopupItem::Describe(Fields& fields)
{
    fields("_itemKey", _itemKey);
    fields("_itemType", _itemType);
    fields.Optional("_countTxt", _countTxt);
    fields("_priceTxt", _priceTxt);
    fields("_buyButton", _buyButton);
}

void ShopPopupItem::Init(int count, std::string price)
{
    // The count label is optional in the layout; the price label is used unchecked.
    if (_countTxt) {
        _countTxt->SetNumber(count);
    }
    _priceTxt->SetText(std::move(price));
    _buyButton->Clicked.Subscribe(this, &ShopPopupItem::OnClick);
}

TUCKAWAY_COMPONENT(ShopPopupItem);

}  // namespace tuckaway
