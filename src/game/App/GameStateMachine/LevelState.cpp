/*
 * Turns the level screens' requests into moves of the flow, for as long as the state is entered.
 */
#include "game/App/GameStateMachine/LevelState.h"

#include "game/Infrastructure/SoundManager/ISoundManager.h"
#include "game/UI/Framework/UiService.h"
#include "game/UI/GameUI.h"

namespace tuckaway {

LevelState::LevelState(UiService& uiService, ISoundManager& soundManager)
    : _gameUI(uiService.Get<GameUI>()), _soundManager(soundManager)
{}

void LevelState::Enter(StateMashineStateType, StateMashineStateType)
{
    _gameUI.EnterGame();
    _gameUI.NeedUnloadLevel.Subscribe(this, [this] { NextState.Raise(StateMashineStateType::House); });
    // The next level is asked for from within a level, so this state can lead to itself.
    _gameUI.NeedLoadlevel.Subscribe(this, [this] { NextState.Raise(StateMashineStateType::Level); });
    _soundManager.SetSoundsSilent(false);
    _gameUI.HideLoadingPopup();
}

// Without this, entering again would subscribe on top of the old handlers.
void LevelState::Exit()
{
    _gameUI.NeedUnloadLevel.Unsubscribe(this);
    _gameUI.NeedLoadlevel.Unsubscribe(this);
}

}  // namespace tuckaway
