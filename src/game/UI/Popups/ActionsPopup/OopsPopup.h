#pragma once

#include "game/Core/CurrencyType.h"
#include "game/UI/Popups/ActionsPopup/ActionPopup.h"

namespace tuckaway {

class Button;

/// Says that the coins or the gems are too few, and leads to where there are more.
class OopsPopup final : public ActionPopup {
public:
    explicit OopsPopup(IPopupAnimatable& popupAnimatable) : ActionPopup(popupAnimatable) {}

    void Describe(Fields& fields) override;

    void Show() { Open(); }

    Event<CurrencyType> OnShop;

private:
    void OnCreated() override;

    Ref<Button> _closeBtn;
    Ref<Button> _shopBtn;
    CurrencyType _currencyType = CurrencyType::Coins;
};

}  // namespace tuckaway
