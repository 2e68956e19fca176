#pragma once

#include "game/App/GameStateMachine/IState.h"

namespace tuckaway {

class GameUI;
class ISoundManager;
class UiService;

/// The player is in the town, until a screen asks for a level.
class HouseState final : public IState {
public:
    HouseState(UiService& uiService, ISoundManager& soundManager);

    void Enter(StateMashineStateType newState, StateMashineStateType oldState) override;
    void Exit() override;

private:
    GameUI& _gameUI;
    ISoundManager& _soundManager;
};

}  // namespace tuckaway
