/*
 * Fills the special order's card from the model's data, not from an order, so the pointer given to
 * Init is never read. The new label follows a flag in that data, and Show then tells the model
 * that the order has been seen, so Init has to run before Show.
 */
#include "game/UI/Popups/Orders/SpecialOrderCard.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Text.h"
#include "game/Progression/SpecialOrder/SpecialOrderModel.h"
#include "game/UI/Widgets/CharactersCard.h"
#include "game/UI/Widgets/Figures.h"

namespace tuckaway {

void SpecialOrderCard::Describe(Fields& fields)
{
    OrderCard::Describe(fields);
    fields("_garbageCountTxt", _garbageCountTxt);
}

Task<> SpecialOrderCard::Init(std::shared_ptr<Order>, bool)
{
    const SpecialOrderData& data = _specialOrderModel->Data();
    ShowLocation(data.LevelId, 0);
    ShowTerms(data.Reward, data.Started);
    ShowPlayLabel(data.Started);
    _charactersCard->SetCharacter(CharacterId::Mayor);
    _garbageCountTxt->SetText(FractionText(data.CollectCount, data.NeedCollect));
    if (_newLabel) {
        _newLabel->SetActive(data.NewInPanel);
    }
    co_return;
}

void SpecialOrderCard::Show()
{
    GetNode().SetActive(true);
    // Only the model changes here, so a label lit by Init stays for this showing.
    _specialOrderModel->SetNotNewInPanel();
}

void SpecialOrderCard::Hide()
{
    GetNode().SetActive(false);
}

TUCKAWAY_COMPONENT(SpecialOrderCard);

}  // namespace tuckaway
