/*
 * Compares what was collected with what the quest needs, and dresses the popup for a finished or
 * an unfinished quest. Init decides the outcome once and keeps it in _win; the close button later
 * hands that same value to OnClose, so Init must run before the popup can be closed with a
 * meaningful answer.
 */
#include "game/UI/Popups/RewardsPanels/DriveQuestsRewardsPanel.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Helpers/LocalizationHelper.h"
#include "game/UI/Widgets/CharactersCard.h"
#include "game/UI/Widgets/Figures.h"

namespace tuckaway {

void DriveQuestsRewardsPanel::Describe(Fields& fields)
{
    PopupPanel::Describe(fields);
    fields("_charactersCard", _charactersCard);
    fields("_slider", _slider);
    fields("_collectTxt", _collectTxt);
    fields("_caption", _caption);
    fields("_closeBtn", _closeBtn);
    fields("_winObjects", _winObjects);
    fields("_unfinishedObjects", _unfinishedObjects);
}

void DriveQuestsRewardsPanel::OnCreated()
{
    PopupPanel::OnCreated();
    _closeBtn->Clicked.Subscribe(this, [this] { OnClose.Raise(_win); });
}

void DriveQuestsRewardsPanel::Init(int need, int collect, CharacterId characterId)
{
    // Reaching the need exactly is enough: 10 of 10 is a win, 9 of 10 is not.
    _win = collect >= need;
    _charactersCard->SetCharacter(characterId);
    _slider->SetMaxValue(static_cast<float>(need));
    _slider->SetValue(static_cast<float>(collect));
    _collectTxt->SetText(FractionText(collect, need));
    LocalizationHelper::TryLocalize(_caption,
                                    _win ? "UI/DriveQuestRewardPanel_Cmplete" : "UI/DriveQuestRewardPanel_EndOfTrip");
    // Both lists are set on each Init, so a reused popup keeps nothing from the previous outcome.
    for (const auto& node : _winObjects) {
        node->SetActive(_win);
    }
    for (const auto& node : _unfinishedObjects) {
        node->SetActive(!_win);
    }
}

TUCKAWAY_COMPONENT(DriveQuestsRewardsPanel);

}  // namespace tuckaway
