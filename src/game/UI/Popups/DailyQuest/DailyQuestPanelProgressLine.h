#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "game/Configs/DailyQuestConfig.h"

#include <span>

namespace tuckaway {

class DailyQuestGiftRewardPanel;
class DailyQuestPanelProgressLinePoint;
class Slider;
class Text;

/// The month's milestones on a bar. They stand where the layout puts them, not to scale, so the bar fills at another
/// pace between each two.
class DailyQuestPanelProgressLine final : public Component {
public:
    void Describe(Fields& fields) override;

    /// `currentDay` is the number of completed days. The bar follows a frame later.
    void Init(std::span<const DailyQuestRewards> rewards, int currentDay);
    /// Closes the reward bubble.
    void Hide();

private:
    Task<> FillOnceLaidOut(int activePoints, int currentDay);
    void PointOnShowRewardInfo(int indexId, bool show);

    Ref<Slider> _slider;
    Ref<Text> _sliderText;
    std::vector<Ref<DailyQuestPanelProgressLinePoint>> _points;
    Ref<Node> _nullPointTransform;
    Ref<Node> _pointer;
    Ref<DailyQuestGiftRewardPanel> _giftRewardPanel;
};

}  // namespace tuckaway
