/*
 * Combines the state of the daily quest model with the unlock flag from its owner to set the
 * badge, the arrow and the locker. Init sets them all at once; afterwards the model's event
 * refreshes the badge, and the tutorial's event takes the arrow away.
 */
#include "game/UI/Popups/HUD/DailyQuestButton.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Configs/DailyQuestConfig.h"
#include "game/Helpers/LocalizationHelper.h"
#include "game/Progression/DailyQuests/DailyQuestModel.h"
#include "game/Progression/Tutorial/Tutorial.h"

namespace tuckaway {

DailyQuestButton::DailyQuestButton(DailyQuestModel& dailyQuestModel, DailyQuestConfig& dailyQuestConfig,
                                   Tutorial& tutorial)
    : _dailyQuestModel(dailyQuestModel), _dailyQuestConfig(dailyQuestConfig), _tutorial(tutorial)
{}

void DailyQuestButton::Describe(Fields& fields)
{
    fields("_button", _button);
    fields("_mark", _mark);
    fields("_countTxt", _countTxt);
    fields("_timerObject", _timerObject);
    fields("_description", _description);
    fields("_tutorialArrow", _tutorialArrow);
    fields("_locker", _locker);
    fields("_lockerText", _lockerText);
}

void DailyQuestButton::Init(bool show, bool dailyUnlocked)
{
    // This comes before the checks below, so a model that starts here already counts as running in
    // the same call.
    if (show && dailyUnlocked) {
        _dailyQuestModel.Init();
    }
    UpdateLocker(dailyUnlocked);
    _description->SetKey("UI/Daily_Btn_Label");
    _timerObject->SetActive(false);

    const bool running = dailyUnlocked && _dailyQuestModel.Initialized();
    if (running) {
        OnInfoChanged();
    } else {
        _mark->SetActive(false);
    }
    _tutorialArrow->SetActive(running && !_tutorial.DailyIsShowed());
    GetNode().SetActive(show);
}

void DailyQuestButton::OnInfoChanged()
{
    // Init calls this too, because a subscriber hears only of later changes. At 0 the number is
    // still written, but the badge is hidden.
    const int count = _dailyQuestModel.GetUncompletedDaysCount();
    _mark->SetActive(count > 0);
    _countTxt->SetNumber(count);
}

void DailyQuestButton::OnCreated()
{
    _button->Clicked.Forward(this, OnButtonClick);
    _dailyQuestModel.InfoChanged.Subscribe(this, &DailyQuestButton::OnInfoChanged);
    _tutorial.DailyShown.Subscribe(this, &DailyQuestButton::HideTutorialArrow);
}

void DailyQuestButton::UpdateLocker(bool dailyUnlocked)
{
    // There are three cases: locked shows the start level, unlocked but not bought shows the open
    // label, and unlocked and bought hides the locker, so its text is left as it was.
    const bool bought = _dailyQuestModel.Bought();
    if (!dailyUnlocked) {
        LocalizationHelper::TryLocalizeFormatted(_lockerText, "UI/Daily_Btn_LockedLabel",
                                                 std::to_string(_dailyQuestConfig.StartLevel()));
    } else if (!bought) {
        _lockerText->SetKey("UI/HUD_Icons_Open");
    }
    _locker->SetActive(!bought || !dailyUnlocked);
}

TUCKAWAY_COMPONENT(DailyQuestButton);

}  // namespace tuckaway
