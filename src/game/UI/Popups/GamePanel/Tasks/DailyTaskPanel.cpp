/*
 * Shows one request as an icon, a found count with a slider, and a clock. Init sets the goal and
 * the starting count, and later counts wait in CountOnLanding until the item has landed. Both ways
 * end in ShowFound, which keeps the text and the slider on the same number.
 */
#include "game/UI/Popups/GamePanel/Tasks/DailyTaskPanel.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Configs/CollectableItemsConfig.h"
#include "game/UI/Popups/GamePanel/Tasks/TaskIcon.h"
#include "game/UI/Widgets/Figures.h"

namespace tuckaway {

DailyTaskPanel::DailyTaskPanel(CollectableItemsConfig& collectableItemsConfig, LevelsConfig& levelsConfig,
                               GameConfiguration& gameConfig, PlayerInfo& playerInfo)
    : TaskPanelBase(gameConfig, levelsConfig, playerInfo), _collectableItemsConfig(collectableItemsConfig)
{}

void DailyTaskPanel::Describe(Fields& fields)
{
    TaskPanelBase::Describe(fields);
    fields("_taskIcon", _taskIcon);
    fields("_timeFillImage", _timeFillImage);
    fields("_timeTxt", _timeTxt);
    fields("_counterSlider", _counterSlider);
    fields("_taskPoint", _taskPoint);
    fields("_timer", _timer);
}

void DailyTaskPanel::Init(const std::vector<ItemRequest>& requests, bool, int)
{
    // Only the first request is used; an empty list makes at() throw.
    const ItemRequest& request = requests.at(0);
    // If the config has no sprite for the item, the icon keeps the one it had.
    if (const Sprite sprite = _collectableItemsConfig.GetItemSprite(request.ItemType)) {
        _taskIcon->SetSprite(sprite);
    }
    _taskIcon->GetNode().SetActive(true);
    // It may have been hidden with the bar, which then slid back in a level of another kind.
    _timer->SetActive(true);
    // Set before ShowFound, which reads it for the text.
    _needCollect = request.NeedCount;
    _counterSlider->SetMaxValue(static_cast<float>(_needCollect));
    ShowFound(request.CollectCount);
    ShowLocation();
}

void DailyTaskPanel::UpdateGamePanelTime(int time, int fullTime)
{
    // With 59 left the text is made from 60, but the fill uses the plain value: 30 of 120 gives
    // 0.25.
    _timeTxt->SetText(MinutesAndSecondsText(time + 1));
    _timeFillImage->SetFillAmount(InverseLerp(0, static_cast<float>(fullTime), static_cast<float>(time)));
}

Task<> DailyTaskPanel::CountOnLanding(int found)
{
    // The count is passed in by value, so it stays the one given at the call even if more items
    // are found during the wait.
    co_await ItemLanded();
    ShowFound(found);
}

void DailyTaskPanel::ShowFound(int found)
{
    ShowCount(found, _needCollect, true);
    _counterSlider->SetValue(static_cast<float>(found));
}

TUCKAWAY_COMPONENT(DailyTaskPanel);

}  // namespace tuckaway
