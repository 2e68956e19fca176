#pragma once

#include "game/App/GameStateMachine/IState.h"

namespace tuckaway {

class GameUI;
class ISaveSystem;
class ISoundManager;
class UiService;

/// The player is in the town, until a screen asks for a level. Here the player learns of trouble with the save.
class HouseState final : public IState {
public:
    HouseState(UiService& uiService, ISoundManager& soundManager, ISaveSystem& saveSystem);

    void Enter(StateMashineStateType newState, StateMashineStateType oldState) override;
    void Exit() override;

private:
    void ShowSaveNotice();

    GameUI& _gameUI;
    ISoundManager& _soundManager;
    ISaveSystem& _saveSystem;
};

}  // namespace tuckaway
