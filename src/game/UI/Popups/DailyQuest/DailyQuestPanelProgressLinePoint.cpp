/*
 * Shows one day's gift as done or ahead and keeps a copy of its rewards for the bubble. Init must
 * run before a press means anything, since the event carries the index stored there.
 */
#include "game/UI/Popups/DailyQuest/DailyQuestPanelProgressLinePoint.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Text.h"
#include "game/Configs/DailyQuestConfig.h"
#include "game/Helpers/LocalizationHelper.h"
#include "game/UI/Popups/DailyQuest/DailyQuestPanelProgressLinePointButton.h"

namespace tuckaway {

void DailyQuestPanelProgressLinePoint::Describe(Fields& fields)
{
    fields("_bottomTxt", _bottomTxt);
    fields("_complete", _complete);
    fields("_ahead", _ahead);
    fields("_rewardTarget", _rewardTarget);
}

void DailyQuestPanelProgressLinePoint::OnCreated()
{
    // The index is read at the press, not at the subscription, so a later Init takes effect
    // without subscribing again.
    _rewardTarget->OnEnter.Subscribe(this, [this] { ShowRewardInfo.Raise(_indexId, true); });
}

void DailyQuestPanelProgressLinePoint::Init(const DailyQuestRewards& rewards, bool filled, int index)
{
    _dayId = rewards.DayId;
    _indexId = index;
    // Cleared first, or a second Init would add its rewards to the old ones.
    _rewards.clear();
    for (const DailyQuestReward& reward : rewards.Rewards) {
        _rewards.push_back({reward.Type, reward.Count});
    }

    _bottomTxt->SetNumber(_dayId);
    LocalizationHelper::TryLocalizeFormatted(_bottomTxt, "UI/Daily_Panel_Day", std::to_string(_dayId));
    _complete->SetActive(filled);
    _ahead->SetActive(!filled);
}

TUCKAWAY_COMPONENT(DailyQuestPanelProgressLinePoint);

}  // namespace tuckaway
