/*
 * Runs the first state as one coroutine: it loads the save, sets up what follows from it, reports
 * progress to analytics and then asks for the loading of the screens.
 */
#include "game/App/GameStateMachine/BootstrapState.h"

#include "engine/core/Waits.h"
#include "game/App/GameStateMachine/TechnicalEvent.h"
#include "game/App/SaveSystem/ISaveSystem.h"
#include "game/Progression/DailyQuests/DailyQuestModel.h"
#include "game/Progression/Orders/OrdersModel.h"

namespace tuckaway {

BootstrapState::BootstrapState(ISaveSystem& saveSystem, DailyQuestModel& dailyQuestModel, AnalyticsService& analytics,
                               OrdersModel& ordersModel)
    : _saveSystem(saveSystem), _dailyQuestModel(dailyQuestModel), _analytics(analytics), _ordersModel(ordersModel)
{}

Task<> BootstrapState::Run()
{
    // Whether this is the first entry is not known until the save is loaded, so -1 is sent in its
    // place.
    SendTechnicalEvent(_analytics, "01_state_mashine_init", -1);
    co_await NextFrame();

    co_await _saveSystem.LoadSave();
    _saveSystem.Init();
    _analytics.CheckAnalyticsAfterSaveLoad();
    // Read once after the load, so that the later events and both first-entry branches agree.
    const bool firstEnter = _ordersModel.IsFirstEnter();
    SendTechnicalEvent(_analytics, "02_save_loaded", firstEnter);
    if (firstEnter) {
        _analytics.SendTechDataEvent();
    }

    _dailyQuestModel.Init();
    SendTechnicalEvent(_analytics, "04_daily_quest_init", firstEnter);
    if (firstEnter) {
        _analytics.SendMobileEvent("tutorial", {{"step_name", "step_1_initial"}}, true, false);
    }
    NextState.Raise(StateMashineStateType::LoadingUI);
}

}  // namespace tuckaway
