/*
 * Switches a shop page on and off, prepares it on the first show, and passes presses of its
 * optional button on as `MoreOfferClick`.
 */
#include "game/UI/Popups/ShopPopup/ShopSubPanel.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace tuckaway {

void ShopSubPanel::Describe(Fields& fields)
{
    fields.Optional("_moreOfferButton", _moreOfferButton);
}

void ShopSubPanel::Init(bool show)
{
    // Hiding a page that was never shown leaves its preparation still to come.
    if (show && !_prepared) {
        Prepare();
        _prepared = true;
    }
    GetNode().SetActive(show);
}

RectTransform& ShopSubPanel::GetRectTransform() const
{
    return GetNode().Get<RectTransform>();
}

void ShopSubPanel::OnCreated()
{
    if (_moreOfferButton) {
        _moreOfferButton->Clicked.Forward(this, MoreOfferClick);
    }
}

TUCKAWAY_COMPONENT(ShopDefaultPage);
TUCKAWAY_COMPONENT(ShopGemsPage);

}  // namespace tuckaway
