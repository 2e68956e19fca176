#pragma once

#include "game/App/GameStateMachine/IState.h"

namespace tuckaway {

class AnalyticsService;
class GameConfiguration;
class LoadingPopup;
class OrdersModel;
class PlayerInfo;
class ScenesLoader;
class UiService;

/// Loads the screens, starts the orders, and sends the player to the first order until it is done, and else to town.
class LoadingUIState final : public IState {
public:
    LoadingUIState(ScenesLoader& scenesLoader, OrdersModel& ordersModel, UiService& uiService,
                   AnalyticsService& analytics, GameConfiguration& gameConfiguration, PlayerInfo& playerInfo);

    void Enter(StateMashineStateType newState, StateMashineStateType oldState) override;
    void Exit() override;

private:
    void OnGameStarted();

    ScenesLoader& _scenesLoader;
    OrdersModel& _ordersModel;
    LoadingPopup& _loadingPopup;
    AnalyticsService& _analytics;
    const GameConfiguration& _gameConfiguration;
    PlayerInfo& _playerInfo;
};

}  // namespace tuckaway
