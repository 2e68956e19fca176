#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace tuckaway {

class Slider;
class Text;
class TournamentRewardSlot;
struct TournamentRewardConfig;

/// One step of a tournament, with its normal and its premium reward.
class TournamentsPanelRewardCard final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(int id, const TournamentRewardConfig& config);
    void UpdateCard(bool canGet, bool canGetVip, bool gotten, bool gottenVip, float progress);
    /// Counted from 1.
    int GetId() const { return _id; }

    /// With the step, and whether the slot is the premium one.
    Event<int, bool> SlotOnClick;

private:
    void OnCreated() override;

    Ref<TournamentRewardSlot> _slot;
    Ref<TournamentRewardSlot> _vipSlot;
    Ref<Text> _rewardId;
    Ref<Node> _rewardComplete;
    Ref<Node> _rewardNotComplete;
    Ref<Slider> _slider;
    int _id = 0;
};

}  // namespace tuckaway
