/*
 * Fills the quest panel from the current quest in QuestsModel and leaves the arguments of Init
 * unread. Init sets up the slider, the character and the location, then shows the count. Later
 * finds go through CountOnLanding, which waits out the item's flight and reads the model again.
 */
#include "game/UI/Popups/GamePanel/Tasks/DriveQuestsTaskPanel.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Helpers/LocalizationHelper.h"
#include "game/Progression/Quests/QuestsModel.h"
#include "game/UI/Widgets/CharactersCard.h"

namespace tuckaway {

DriveQuestsTaskPanel::DriveQuestsTaskPanel(GameConfiguration& gameConfig, LevelsConfig& levelsConfig,
                                           QuestsModel& questsModel, PlayerInfo& playerInfo)
    : TaskPanelBase(gameConfig, levelsConfig, playerInfo), _questsModel(questsModel)
{}

void DriveQuestsTaskPanel::Describe(Fields& fields)
{
    TaskPanelBase::Describe(fields);
    fields("_counterSlider", _counterSlider);
    fields("_charactersCard", _charactersCard);
    fields("_characterlevelTxt", _characterlevelTxt);
    fields("_giftPoint", _giftPoint);
}

void DriveQuestsTaskPanel::Init(const std::vector<ItemRequest>&, bool, int)
{
    // The maximum goes in before ShowFound sets the value, because the slider here takes the raw
    // count, such as 3 of 12, and not a fraction.
    _counterSlider->SetMaxValue(static_cast<float>(_questsModel.CurrentQuestNeedCount()));
    _charactersCard->SetCharacter(_questsModel.CurrentQuestCharacterId());
    _characterlevelTxt->SetText(LocalizationHelper::GetFormattedText(
        "UI/DriveQuestGamePanel_Level", std::to_string(_questsModel.CurrentQuestCharacterLevel())));
    ShowLocation();
    ShowFound();
}

Task<> DriveQuestsTaskPanel::CountOnLanding()
{
    co_await ItemLanded();
    ShowFound();
}

void DriveQuestsTaskPanel::ShowFound()
{
    // With no current quest, the counter and the slider keep what they last showed.
    if (_questsModel.IsCurrentQuest()) {
        ShowCount(_questsModel.CurrentQuestCollectCount(), _questsModel.CurrentQuestNeedCount(), true);
        _counterSlider->SetValue(static_cast<float>(_questsModel.CurrentQuestCollectCount()));
    }
}

TUCKAWAY_COMPONENT(DriveQuestsTaskPanel);

}  // namespace tuckaway
