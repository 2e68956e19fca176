#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/Core/ShopPurchaseData.h"

namespace tuckaway {

class DailyQuestPanelProgressLinePointButton;
class Text;
struct DailyQuestRewards;

/// One milestone on the line: a gift that is opened once enough days are complete.
class DailyQuestPanelProgressLinePoint final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const DailyQuestRewards& rewards, bool filled, int index);
    void Show(bool show) { GetNode().SetActive(show); }
    /// On the screen.
    float GetX() const { return _complete->Position().x; }

    /// The number of completed days that reaches it.
    int DayId() const { return _dayId; }
    const std::vector<ShopPurchaseData>& Rewards() const { return _rewards; }
    int IndexId() const { return _indexId; }

    /// With its index, and whether the bubble opens or closes.
    Event<int, bool> ShowRewardInfo;

private:
    void OnCreated() override;

    Ref<Text> _bottomTxt;
    Ref<Node> _complete;
    Ref<Node> _ahead;
    Ref<DailyQuestPanelProgressLinePointButton> _rewardTarget;
    std::vector<ShopPurchaseData> _rewards;
    int _dayId = 0;
    int _indexId = 0;
};

}  // namespace tuckaway
