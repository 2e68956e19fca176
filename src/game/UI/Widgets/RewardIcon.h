#pragma once

#include "engine/scene/Component.h"
#include "game/Core/CurrencyDataType.h"

namespace tuckaway {

/// Shows the icon of one kind of reward.
class RewardIcon : public Component {
public:
    void Describe(Fields& fields) override;

    void PrepareIcon(CurrencyDataType rewardType);

private:
    Ref<Node> _gems;
    Ref<Node> _energy;
    Ref<Node> _bulb;
    Ref<Node> _compass;
    Ref<Node> _magnet;
};

}  // namespace tuckaway
