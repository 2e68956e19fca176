#pragma once

#include "engine/scene/Component.h"

namespace tuckaway {

/// A marker at the screen's edge for something to buy on that side.
class BuyItemNotificator final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(bool show, bool hasMoney);

private:
    Ref<Node> _hasMoney;
    Ref<Node> _noMoney;
};

}  // namespace tuckaway
