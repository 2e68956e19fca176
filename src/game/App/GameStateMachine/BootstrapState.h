/*
 * Declares the state that runs the start-up work as a coroutine and leaves through `NextState`
 * when it is done.
 */
#pragma once

#include "engine/core/Task.h"
#include "game/App/GameStateMachine/IState.h"

namespace tuckaway {

class AnalyticsService;
class DailyQuestModel;
class ISaveSystem;
class OrdersModel;

/// Loads the saved game and starts saving.
class BootstrapState final : public IState {
public:
    BootstrapState(ISaveSystem& saveSystem, DailyQuestModel& dailyQuestModel, AnalyticsService& analytics,
                   OrdersModel& ordersModel);

    // Both arguments are ignored: the work is the same wherever the flow comes from.
    void Enter(StateMashineStateType, StateMashineStateType) override { Run(); }

private:
    Task<> Run();

    ISaveSystem& _saveSystem;
    DailyQuestModel& _dailyQuestModel;
    AnalyticsService& _analytics;
    const OrdersModel& _ordersModel;
};

}  // namespace tuckaway
