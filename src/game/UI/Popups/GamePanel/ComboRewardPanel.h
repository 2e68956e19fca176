#pragma once

#include "game/Core/ComboBonusReward.h"
#include "game/UI/Widgets/RewardIcon.h"

namespace tuckaway {

class Text;

/// The face of the combo card: how long the combo is, and what it pays.
class ComboRewardPanel final : public RewardIcon {
public:
    void Describe(Fields& fields) override;

    void Init(const ComboBonusReward& reward);

private:
    Ref<Text> _rewardCountTxt;
    Ref<Text> _comboCountTxt;
};

}  // namespace tuckaway
