/*
 * Connects the daily quest model to three child views: the calendar, the task card and the
 * milestone line. Show and the model's change of info both lead to ShowSeason, which reads the
 * model afresh and refills all three. Taps go the other way: a calendar day changes the task on
 * the card, and the card's buttons start that task through the model. Init has to lay out the
 * month before ShowSeason runs, because the calendar can only fill and frame days that already
 * have a cell.
 */
#include "game/UI/Popups/DailyQuest/DailyQuestPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Progression/DailyQuests/DailyQuestModel.h"
#include "game/Progression/Tutorial/Tutorial.h"
#include "game/UI/Popups/DailyQuest/DailyQuestPanelCalendarNew.h"
#include "game/UI/Popups/DailyQuest/DailyQuestPanelInfo.h"
#include "game/UI/Popups/DailyQuest/DailyQuestPanelProgress.h"

namespace tuckaway {

DailyQuestPanel::DailyQuestPanel(IPopupAnimatable& popupAnimatable, DailyQuestModel& dailyQuestModel,
                                 DailyQuestConfig& dailyQuestsConfig, GameConfiguration& gameConfig, Tutorial& tutorial)
    : PopupPanel(popupAnimatable), _dailyQuestModel(dailyQuestModel), _dailyQuestsConfig(dailyQuestsConfig),
      _gameConfig(gameConfig), _tutorial(tutorial)
{}

void DailyQuestPanel::Describe(Fields& fields)
{
    PopupPanel::Describe(fields);
    fields("_closeBtn", _closeBtn);
    fields("_blockerBtn", _blockerBtn);
    fields("_cheatBtn", _cheatBtn);
    fields("_dailyQuestPanelCalendar", _dailyQuestPanelCalendar);
    fields("_dailyQuestPanelProgress", _dailyQuestPanelProgress);
    fields("_dailyQuestPanelInfo", _dailyQuestPanelInfo);
}

void DailyQuestPanel::OnCreated()
{
    PopupPanel::OnCreated();
    _dailyQuestModel.Unlocked.Subscribe(this, &DailyQuestPanel::DailyQuestModelOnUnlocked);
    _dailyQuestModel.NewSeasonStarted.Subscribe(this, &DailyQuestPanel::DailyQuestModelOnNewSeasonStarted);
    _dailyQuestModel.InfoChanged.Subscribe(this, &DailyQuestPanel::DailyQuestModelOnInfoChanged);
    _closeBtn->Clicked.Forward(this, OnCloseClick);
    _blockerBtn->Clicked.Forward(this, OnCloseClick);
    _dailyQuestPanelCalendar->OnDayClick.Subscribe(this, &DailyQuestPanel::DailyQuestPanelCalendarOnOnDayClick);
    _dailyQuestPanelInfo->PlayClick.Subscribe(this, &DailyQuestPanel::DailyQuestPanelInfoOnPlayClick);
    // Both buttons share one handler, which passes on the day and not which button it was.
    _dailyQuestPanelInfo->AdsClick.Subscribe(this, &DailyQuestPanel::DailyQuestPanelInfoOnPlayClick);

    if (_gameConfig.CheatModeEnabled()) {
        _cheatBtn->GetNode().SetActive(true);
        _cheatBtn->Clicked.Subscribe(this, [this] { _dailyQuestModel.AddCheatDay(); });
    }
}

void DailyQuestPanel::Show()
{
    // The month is laid out on the first Show, and after that only when a new season starts.
    if (!_initialize) {
        Init();
    }
    if (!_tutorial.DailyIsShowed()) {
        _tutorial.DailyShowed();
    }

    // The result popup leaves the day negative after a win that paid nothing. A day played as the month ended is in
    // the future of the new one, where it must not be offered for an advert.
    const int playedDay = std::abs(_dailyQuestModel.RewardDayIdForUI());
    const int today = _dailyQuestModel.CurrentDay();
    // The stored day counts for one opening only. It is read above before this reset, and the next
    // Show falls back to today. With today at 3, a stored -2 opens day 2, while 31 and 0 both open
    // day 3.
    _dailyQuestModel.SetRewardDayIdForUI(0);
    ShowSeason(playedDay == 0 ? today : std::min(playedDay, today));

    // Drops an opening that still waits for its frame, so that two calls to Show in a row do not
    // open the panel twice.
    _opening.Cancel();
    _opening = OpenNextFrame();
}

void DailyQuestPanel::Hide()
{
    // A Hide that comes before the awaited frame has to stop the opening, or the panel would
    // appear after it was closed.
    _opening.Cancel();
    PopupPanel::Hide();
    _dailyQuestPanelProgress->Hide();
}

void DailyQuestPanel::Init()
{
    _dailyQuestPanelCalendar->PrepareCalendar(_dailyQuestModel.GetUserTime());
    _initialize = true;
}

Task<> DailyQuestPanel::OpenNextFrame()
{
    co_await NextFrame();  // The milestone line measures itself before the panel is scaled.
    PopupPanel::Show();
    _dailyQuestModel.SendAnalitycs("daily_open");
}

void DailyQuestPanel::ShowSeason(int dayId)
{
    PrepareTaskInfo(dayId);
    // The final milestone day follows the length of the month, so it is set before the rewards are
    // read for the line.
    _dailyQuestsConfig.SetFinalMilestoneDay(_dailyQuestModel.GetMonthDaysCount());
    _dailyQuestPanelProgress->Init(_dailyQuestsConfig.Rewards(), _dailyQuestModel.GetCompletedDaysCount());
    _dailyQuestPanelCalendar->Init(_dailyQuestModel.GetDaysStates());
}

void DailyQuestPanel::PrepareTaskInfo(int dayId)
{
    // If the model gives no task for the day, the card and the blinking frame both stay as they
    // were, so they still agree with each other.
    if (const auto day = _dailyQuestModel.GetDayDailyQuestTaskShuffle(dayId)) {
        _dailyQuestPanelInfo->Init(*day, dayId, _dailyQuestsConfig.EnergyCost());
        _dailyQuestPanelCalendar->SetCurrentDay(dayId);
    }
}

void DailyQuestPanel::DailyQuestPanelCalendarOnOnDayClick(int dayId, DailyQuestDayState state)
{
    // The check relies on Future being the largest valid state. Anything above it throws instead
    // of being handled as a playable day.
    if (state > DailyQuestDayState::Future) {
        throw std::out_of_range("state");
    }
    // A future day leaves the card alone. Its icon also switches its button off, so such a tap is
    // not expected here.
    if (state != DailyQuestDayState::Future) {
        PrepareTaskInfo(dayId);
        Log::Info("TAP {}", state);
    }
}

void DailyQuestPanel::DailyQuestPanelInfoOnPlayClick(int dayId)
{
    _dailyQuestModel.StartTask(dayId, false);
}

void DailyQuestPanel::DailyQuestModelOnUnlocked(int dayId)
{
    // The unlocked day becomes the chosen one, and the calendar is refilled to show its new state.
    // The milestone line is not touched.
    PrepareTaskInfo(dayId);
    _dailyQuestPanelCalendar->Init(_dailyQuestModel.GetDaysStates());
}

void DailyQuestPanel::DailyQuestModelOnNewSeasonStarted()
{
    // The new month is laid out even while the panel is hidden, since a later Show would not call
    // Init again. Only the refill below depends on the panel being open.
    Init();
    DailyQuestModelOnInfoChanged();
}

void DailyQuestPanel::DailyQuestModelOnInfoChanged()
{
    // Left open over midnight, the panel would offer yesterday for energy and then show an advert for it.
    if (IsActive()) {
        ShowSeason(_dailyQuestModel.CurrentDay());
    }
}

TUCKAWAY_COMPONENT(DailyQuestPanel);

}  // namespace tuckaway
