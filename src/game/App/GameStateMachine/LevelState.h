#pragma once

#include "game/App/GameStateMachine/IState.h"

namespace tuckaway {

class GameUI;
class ISoundManager;
class UiService;

/// The player is in a level, until a screen asks for the town or for the next level.
class LevelState final : public IState {
public:
    LevelState(UiService& uiService, ISoundManager& soundManager);

    void Enter(StateMashineStateType newState, StateMashineStateType oldState) override;
    void Exit() override;

private:
    GameUI& _gameUI;
    ISoundManager& _soundManager;
};

}  // namespace tuckaway
