/*
 * Waits for the scenes loader to report that the game has started, then starts the orders and
 * picks the way on. A new player, or one whose first order is still there, goes to a level; the
 * others go to town.
 */
#include "game/App/GameStateMachine/LoadingUIState.h"

#include "game/App/GameStateMachine/TechnicalEvent.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "game/Infrastructure/ScenesLoader/ScenesLoader.h"
#include "game/Progression/Orders/OrdersModel.h"
#include "game/UI/Framework/UiService.h"
#include "game/UI/Popups/Loading/LoadingPopup.h"

namespace tuckaway {

LoadingUIState::LoadingUIState(ScenesLoader& scenesLoader, OrdersModel& ordersModel, UiService& uiService,
                               AnalyticsService& analytics, GameConfiguration& gameConfiguration,
                               PlayerInfo& playerInfo)
    : _scenesLoader(scenesLoader), _ordersModel(ordersModel), _loadingPopup(uiService.Get<LoadingPopup>()),
      _analytics(analytics), _gameConfiguration(gameConfiguration), _playerInfo(playerInfo)
{}

void LoadingUIState::Enter(StateMashineStateType, StateMashineStateType)
{
    // Subscribed before `Initialize`, so a start reported during that call is also heard.
    _scenesLoader.GameStarted.Subscribe(this, &LoadingUIState::OnGameStarted);
    _scenesLoader.Initialize();
}

void LoadingUIState::Exit()
{
    _scenesLoader.GameStarted.Unsubscribe(this);
}

void LoadingUIState::OnGameStarted()
{
    SendTechnicalEvent(_analytics, "05_ui_loaded", _ordersModel.IsFirstEnter());
    // The order looked for depends on the configuration: 1 when the first tutorial level is shown,
    // and 2 when it is skipped.
    const int firstOrderId = _gameConfiguration.ShowFirstTutorialLevel() ? 1 : 2;
    // Dropped at once, not just in `Exit`, so this handler runs once per entry.
    _scenesLoader.GameStarted.Unsubscribe(this);
    _ordersModel.Init();

    // The orders must be initialised before this search. A returning player whose first order is
    // not found has no level to go back to.
    if (!_ordersModel.IsFirstEnter() && !_ordersModel.FindOrder(firstOrderId)) {
        _loadingPopup.PrepareInGameLoaderToHide();
        NextState.Raise(StateMashineStateType::House);
        return;
    }
    // The level number counts from zero: order 1 gives 0 and order 2 gives 1. It is set before the
    // flow is asked for the level.
    _playerInfo.SetCurrentGameLevel(LevelId::Park, firstOrderId - 1, LevelType::Order);
    _loadingPopup.PrepareInGameLoaderToHide();
    NextState.Raise(StateMashineStateType::Level);
    _analytics.OnLevelStartEvent({{"level_name", "level_1"},
                                  {"level_type", "common"},
                                  {"energy_price", 0},
                                  {"client_name", "OldWomen"},
                                  {"login_action", "first_level"}});
}

}  // namespace tuckaway
