/*
 * Fills the card from one reward: the inherited PrepareIcon picks the picture by data type, and
 * the two labels take the amount paid and the combo length.
 */
#include "game/UI/Popups/GamePanel/ComboRewardPanel.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Text.h"
#include "game/Helpers/LocalizationHelper.h"

namespace tuckaway {

void ComboRewardPanel::Describe(Fields& fields)
{
    RewardIcon::Describe(fields);
    fields("_rewardCountTxt", _rewardCountTxt);
    fields("_comboCountTxt", _comboCountTxt);
}

void ComboRewardPanel::Init(const ComboBonusReward& reward)
{
    PrepareIcon(reward.DataType);
    // A count of 5 reads "+5".
    _rewardCountTxt->SetText(fmt::format("+{}", reward.Count));
    LocalizationHelper::TryLocalizeFormatted(_comboCountTxt, "UI/GamePanel_ComboX", std::to_string(reward.ComboCount));
}

TUCKAWAY_COMPONENT(ComboRewardPanel);

}  // namespace tuckaway
