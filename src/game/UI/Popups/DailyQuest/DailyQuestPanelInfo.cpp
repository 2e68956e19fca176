/*
 * Fills the card for one day from the task data passed in and from the DailyTask that it fetches
 * from the model. Init also stores the day, which both buttons later send with their events, and
 * decides which of the two is shown, if either.
 */
#include "game/UI/Popups/DailyQuest/DailyQuestPanelInfo.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Configs/CollectableItemsConfig.h"
#include "game/Configs/LevelsConfig.h"
#include "game/Helpers/LocalizationHelper.h"
#include "game/Progression/DailyQuests/DailyQuestModel.h"

namespace tuckaway {

DailyQuestPanelInfo::DailyQuestPanelInfo(CollectableItemsConfig& collectableItemsConfig,
                                         DailyQuestModel& dailyQuestModel, LevelsConfig& levelsConfig)
    : _collectableItemsConfig(collectableItemsConfig), _dailyQuestModel(dailyQuestModel), _levelsConfig(levelsConfig)
{}

void DailyQuestPanelInfo::Describe(Fields& fields)
{
    fields("_dayCaptionTxt", _dayCaptionTxt);
    fields("_timeTxt", _timeTxt);
    fields("_completeTable", _completeTable);
    fields("_timeTable", _timeTable);
    fields("_orderCardFindIcon", _orderCardFindIcon);
    fields("_levelImage", _levelImage);
    fields("_playBtn", _playBtn);
    fields("_adsBtn", _adsBtn);
    fields("_playEnergyCountTxt", _playEnergyCountTxt);
}

void DailyQuestPanelInfo::OnCreated()
{
    _playBtn->Clicked.Subscribe(this, [this] { PlayClick.Raise(_dayId); });
    _adsBtn->Clicked.Subscribe(this, [this] { AdsClick.Raise(_dayId); });
}

void DailyQuestPanelInfo::Init(const DailyQuestTaskShuffle& data, int dayId, int cost)
{
    _dayId = dayId;
    const DailyTask& task = _dailyQuestModel.GetDailyTask(dayId);
    PrepareIcon(task);
    // The task's name is part of a text key, so a new name needs its own text under "UI/".
    _dayCaptionTxt->SetText(LocalizationHelper::GetFormattedPair("UI/Daily_Panel_DayTitle", std::to_string(dayId),
                                                                 LocalizationHelper::GetText("UI/" + task.Name)));
    _timeTxt->SetText(LocalizationHelper::GetFormattedText("UI/Daily_Panel_Time", std::to_string(data.Time)));
    _playEnergyCountTxt->SetNumber(cost);

    // Today needs no advert, and neither does another day once it is unlocked. With today at 5,
    // day 3 needs one until AdsUnlocked is set.
    const bool needsAdvert = dayId != _dailyQuestModel.CurrentDay() && !data.AdsUnlocked;
    _completeTable->SetActive(data.Complete);
    _timeTable->SetActive(!data.Complete);
    // At most one button is visible: a complete day has neither, and otherwise needsAdvert picks
    // between them.
    _playBtn->GetNode().SetActive(!data.Complete && !needsAdvert);
    _adsBtn->GetNode().SetActive(!data.Complete && needsAdvert);

    const LevelConfig* level = _levelsConfig.GetLevelConfig(data.LevelId, 0);
    // With no config for the level the picture is cleared, so the one from the day shown before
    // does not stay.
    _levelImage->SetSprite(level ? Sprite(level->OrderCardIconSprite) : Sprite());
}

void DailyQuestPanelInfo::PrepareIcon(const DailyTask& task)
{
    // ItemId holds a CollectableItemType as a number, so the values of the two have to stay in
    // step.
    _orderCardFindIcon->SetSprite(_collectableItemsConfig.GetItemSprite(static_cast<CollectableItemType>(task.ItemId)));
}

TUCKAWAY_COMPONENT(DailyQuestPanelInfo);

}  // namespace tuckaway
