/*
 * Fills the reward items, puts the panel at the given point and slides the bubble sideways before
 * showing it.
 */
#include "game/UI/Popups/DailyQuest/DailyQuestGiftRewardPanel.h"

#include "engine/scene/Authoring.h"
#include "game/UI/Framework/ShopInformerItem.h"

namespace tuckaway {
namespace {

constexpr float ShiftRightPerReward = 30;
constexpr float ShiftLeftPerReward = -40;

}  // namespace

void DailyQuestGiftRewardPanel::Describe(Fields& fields)
{
    fields("_shopInformerItems", _shopInformerItems);
    fields("_bubbleTransform", _bubbleTransform);
}

void DailyQuestGiftRewardPanel::Init(std::span<const ShopPurchaseData> datas, Vec2 position, int offsetId)
{
    // Each item gets the whole list, not an entry of its own.
    for (const auto& item : _shopInformerItems) {
        item->Init(datas);
    }
    GetNode().SetPosition(position);

    // Only the sign of offsetId counts, and the shift grows with the list: two rewards and an
    // offsetId of -1 give a local x of -80.
    const float shift = offsetId > 0 ? ShiftRightPerReward : offsetId < 0 ? ShiftLeftPerReward : 0;
    _bubbleTransform->SetLocalPosition({shift * static_cast<float>(datas.size()), _bubbleTransform->LocalPosition().y});
    Show();
}

TUCKAWAY_COMPONENT(DailyQuestGiftRewardPanel);

}  // namespace tuckaway
