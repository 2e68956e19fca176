#pragma once

#include "engine/core/Event.h"
#include "game/UI/Widgets/RewardIcon.h"

namespace tuckaway {

class Button;
class Text;

/// One of the two rewards of a tournament's step.
class TournamentRewardSlot final : public RewardIcon {
public:
    void Describe(Fields& fields) override;

    void Init(CurrencyDataType rewardType, int count, bool vip);
    void UpdateCard(bool canGet, bool gotten);

    /// With whether this is the premium slot.
    Event<bool> OnGetClick;

private:
    void OnCreated() override;

    Ref<Text> _rewardCount;
    Ref<Node> _rewardObject;
    Ref<Button> _getBtn;
    Ref<Node> _getBtnObject;
    Ref<Node> _gottenSticker;
    bool _vip = false;
};

}  // namespace tuckaway
