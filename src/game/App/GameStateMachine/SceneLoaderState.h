#pragma once

#include "game/App/GameStateMachine/IState.h"

namespace tuckaway {

class PlayerInfo;
class ScenesLoader;

/// Loads the scene that the flow is heading for, and waits until it has run.
class SceneLoaderState final : public IState {
public:
    SceneLoaderState(ScenesLoader& scenesLoader, PlayerInfo& playerInfo);

    void Enter(StateMashineStateType newState, StateMashineStateType oldState) override;
    void Exit() override;

private:
    ScenesLoader& _scenesLoader;
    PlayerInfo& _playerInfo;
};

}  // namespace tuckaway
