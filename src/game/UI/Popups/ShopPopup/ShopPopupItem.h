#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/UI/Popups/ShopPopup/ShopItemType.h"

namespace tuckaway {

class Button;
class Text;

/// One thing on sale. Until `Init` it shows what the layout says, and a press does nothing.
class ShopPopupItem final : public Component {
public:
    void Describe(Fields& fields) override;

    const std::string& ItemKey() const { return _itemKey; }
    void Init(int count, std::string price);

    Event<std::string, ShopItemType> OnBuyClick;

private:
    void OnClick() { OnBuyClick.Raise(_itemKey, _itemType); }

    std::string _itemKey;
    ShopItemType _itemType = ShopItemType::SimpleBooster;
    Ref<Text> _countTxt;
    Ref<Text> _priceTxt;
    Ref<Button> _buyButton;
};

}  // namespace tuckaway
