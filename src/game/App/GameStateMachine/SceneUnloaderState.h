#pragma once

#include "engine/core/Task.h"
#include "game/App/GameStateMachine/IState.h"

namespace tuckaway {

class GameConfiguration;
class GameUI;
class IAdsSystem;
class PlayerInfo;
class ScenesLoader;
class UiService;

/// Closes the clouds, unloads the scene that is being left, and shows an interstitial when one is due.
class SceneUnloaderState final : public IState {
public:
    SceneUnloaderState(UiService& uiService, ScenesLoader& scenesLoader, PlayerInfo& playerInfo, IAdsSystem& adsSystem,
                       GameConfiguration& gameConfiguration);

    void Enter(StateMashineStateType newState, StateMashineStateType oldState) override { Run(newState, oldState); }
    void Exit() override;

private:
    Task<> Run(StateMashineStateType newState, StateMashineStateType oldState);
    bool TryShowInterstitial();
    void GoOn() { NextState.Raise(StateMashineStateType::SceneLoader); }

    GameUI& _gameUI;
    ScenesLoader& _scenesLoader;
    PlayerInfo& _playerInfo;
    IAdsSystem& _adsSystem;
    const GameConfiguration& _gameConfiguration;
};

}  // namespace tuckaway
