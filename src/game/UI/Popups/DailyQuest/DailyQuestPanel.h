#pragma once

#include "engine/core/Event.h"
#include "game/Progression/DailyQuests/DailyQuestData.h"
#include "game/UI/Framework/PopupPanel.h"

namespace tuckaway {

class Button;
class DailyQuestConfig;
class DailyQuestModel;
class DailyQuestPanelCalendarNew;
class DailyQuestPanelInfo;
class DailyQuestPanelProgress;
class GameConfiguration;
class Tutorial;

/// The daily calendar: the month's days, the task of the chosen one, and the line of milestones. It keeps nothing and
/// pays nothing; whether a tap on a task plays it or asks for an advert is for `DailyQuestModel` to say.
class DailyQuestPanel final : public PopupPanel {
public:
    DailyQuestPanel(IPopupAnimatable& popupAnimatable, DailyQuestModel& dailyQuestModel,
                    DailyQuestConfig& dailyQuestsConfig, GameConfiguration& gameConfig, Tutorial& tutorial);

    void Describe(Fields& fields) override;

    /// Opens on the day that was just played, or else on today.
    void Show() override;
    void Hide() override;

    Event<> OnCloseClick;

private:
    void OnCreated() override;
    void Init();
    Task<> OpenNextFrame();
    void ShowSeason(int dayId);
    void PrepareTaskInfo(int dayId);

    void DailyQuestPanelCalendarOnOnDayClick(int dayId, DailyQuestDayState state);
    void DailyQuestPanelInfoOnPlayClick(int dayId);
    void DailyQuestModelOnUnlocked(int dayId);
    void DailyQuestModelOnNewSeasonStarted();
    void DailyQuestModelOnInfoChanged();

    DailyQuestModel& _dailyQuestModel;
    DailyQuestConfig& _dailyQuestsConfig;
    const GameConfiguration& _gameConfig;
    Tutorial& _tutorial;

    Ref<Button> _closeBtn;
    Ref<Button> _blockerBtn;
    Ref<Button> _cheatBtn;
    Ref<DailyQuestPanelCalendarNew> _dailyQuestPanelCalendar;
    Ref<DailyQuestPanelProgress> _dailyQuestPanelProgress;
    Ref<DailyQuestPanelInfo> _dailyQuestPanelInfo;
    Task<> _opening;
    bool _initialize = false;
};

}  // namespace tuckaway
