/*
 * Keeps a HUD button in step with the tournaments model. TimeUpdated drives the countdown, and its
 * first arrival also triggers a full redraw; InfoChanged updates whether the button can be pressed
 * and, for important changes, the reward badge and the flag. Init sets whether the button shows at
 * all.
 */
#include "game/UI/Popups/HUD/TournamentsButton.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Helpers/LocalizationHelper.h"
#include "game/Progression/Tournaments/TournamentsModel.h"
#include "game/UI/Popups/HUD/FlagIcon.h"
#include "game/UI/Widgets/TimerText.h"

namespace tuckaway {

void TournamentsButton::Describe(Fields& fields)
{
    fields("_button", _button);
    fields("_timeTxt", _timeTxt);
    fields("_countTxt", _countTxt);
    fields("_countObject", _countObject);
    fields("_flag", _flag);
}

void TournamentsButton::Init(bool localShow)
{
    _localShow = localShow;
    // Before the first time update this redraws no badge or flag, since UpdateFlag reads the time
    // left.
    OnInfoChanged(_firstInitComplete);
}

void TournamentsButton::OnInfoChanged(bool important)
{
    _button->SetEnabled(_tournamentsModel.IsActive() || _tournamentsModel.IsNotFinished());
    if (important) {
        // Between tournaments the count is 0, which hides the badge.
        const int count = _tournamentsModel.IsActive() ? _tournamentsModel.UntakenRewardsCount() : 0;
        _countTxt->SetNumber(count);
        _countObject->SetActive(count > 0);
        UpdateFlag();
    }
    GetNode().SetActive(_localShow);
}

void TournamentsButton::TournamentsModelOnTimeUpdated(TimeSpan timeSpan)
{
    if (!_firstInitComplete) {
        _firstInitComplete = true;
        OnInfoChanged(true);
    }
    // With 5 hours, 7 minutes and 9 seconds left it reads 05:07:09; from one full day on the text
    // comes from TournamentTimeText.
    _timeTxt->SetText(timeSpan.Days() > 0
                          ? TournamentTimeText(timeSpan)
                          : fmt::format("{:02}:{:02}:{:02}", timeSpan.Hours(), timeSpan.Minutes(), timeSpan.Seconds()));
}

void TournamentsButton::OnCreated()
{
    _button->Clicked.Forward(this, OnButtonClick);
    _tournamentsModel.TimeUpdated.Subscribe(this, &TournamentsButton::TournamentsModelOnTimeUpdated);
    _tournamentsModel.InfoChanged.Subscribe(this, &TournamentsButton::OnInfoChanged);
}

void TournamentsButton::UpdateFlag()
{
    if (_tournamentsModel.IsActive()) {
        _flag->SetRed();
        _flag->SetText(LocalizationHelper::GetText("UI/TourButton_EndSoon"));
        // With 23 hours left the flag shows, with 36 it doesn't.
        _flag->Show(_tournamentsModel.LastTime().TotalDays() < 1);
    } else {
        _flag->SetViolet();
        _flag->SetText(LocalizationHelper::GetText("UI/TourButton_StartSoon"));
        _flag->Show(true);
    }
}

TUCKAWAY_COMPONENT(TournamentsButton);

}  // namespace tuckaway
