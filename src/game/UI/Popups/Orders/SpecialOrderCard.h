#pragma once

#include "game/UI/Popups/Orders/OrderCard.h"

namespace tuckaway {

class SpecialOrderModel;

/// The Mayor's order, which it reads from the model given to `PreInit`.
class SpecialOrderCard final : public OrderCard {
public:
    using OrderCard::OrderCard;

    void Describe(Fields& fields) override;

    void PreInit(SpecialOrderModel& specialOrderModel) { _specialOrderModel = &specialOrderModel; }
    /// Ignores its arguments.
    Task<> Init(std::shared_ptr<Order> order, bool firstInit) override;
    /// From here on the order is not new any more.
    void Show();
    void Hide();

    Event<> OnSpecialOrderPlay;

private:
    void OnPlayBtnClick() override { OnSpecialOrderPlay.Raise(); }

    Ref<Text> _garbageCountTxt;
    SpecialOrderModel* _specialOrderModel = nullptr;
};

}  // namespace tuckaway
