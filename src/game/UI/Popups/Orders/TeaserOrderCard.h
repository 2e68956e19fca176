#pragma once

#include "game/UI/Popups/Orders/OrderCard.h"

namespace tuckaway {

/// The first order of the next character to move in. Its button names the player level that brings them.
class TeaserOrderCard final : public OrderCard {
public:
    using OrderCard::OrderCard;

    /// Does not keep the order.
    Task<> Init(std::shared_ptr<Order> order, bool firstInit) override;

private:
    void OnPlayBtnClick() override { TeaserClick(); }
};

}  // namespace tuckaway
