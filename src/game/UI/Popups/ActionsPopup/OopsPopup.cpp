/*
 * Serves coins and gems alike: the currency is a described field, so each instance names its own
 * when the shop button is pressed. That button hides the popup before raising OnShop.
 */
#include "game/UI/Popups/ActionsPopup/OopsPopup.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"

namespace tuckaway {

void OopsPopup::Describe(Fields& fields)
{
    fields("_closeBtn", _closeBtn);
    fields("_shopBtn", _shopBtn);
    fields("_currencyType", _currencyType);
}

void OopsPopup::OnCreated()
{
    _closeBtn->Clicked.Forward(this, OnClose);
    _shopBtn->Clicked.Subscribe(this, [this] {
        Hide();
        OnShop.Raise(_currencyType);
    });
}

TUCKAWAY_COMPONENT(OopsPopup);

}  // namespace tuckaway
