/*
 * Shows or hides a marker and picks its look: of the two nodes, one is switched on and the other
 * off.
 */
#include "game/UI/Popups/HUD/BuyItemNotificator.h"

#include "engine/scene/Authoring.h"

namespace tuckaway {

void BuyItemNotificator::Describe(Fields& fields)
{
    fields("_hasMoney", _hasMoney);
    fields("_noMoney", _noMoney);
}

void BuyItemNotificator::Init(bool show, bool hasMoney)
{
    GetNode().SetActive(show);
    _hasMoney->SetActive(hasMoney);
    _noMoney->SetActive(!hasMoney);
}

TUCKAWAY_COMPONENT(BuyItemNotificator);

}  // namespace tuckaway
