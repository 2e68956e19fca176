/*
 * Shows an order's client and, on the button, its required level; the order must not be null.
 */
#include "game/UI/Popups/Orders/TeaserOrderCard.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Text.h"
#include "game/Progression/Orders/Order.h"

namespace tuckaway {

Task<> TeaserOrderCard::Init(std::shared_ptr<Order> order, bool)
{
    ShowClient(*order);
    _playBtnTxt->SetNumber(order->RequiredLevel());
    co_return;
}

TUCKAWAY_COMPONENT(TeaserOrderCard);

}  // namespace tuckaway
