#include "game/App/GameStateMachine/HouseState.h"

#include "game/Infrastructure/SoundManager/ISoundManager.h"
#include "game/UI/Framework/UiService.h"
#include "game/UI/GameUI.h"

namespace tuckaway {

HouseState::HouseState(UiService& uiService, ISoundManager& soundManager)
    : _gameUI(uiService.Get<GameUI>()), _soundManager(soundManager)
{
    _gameUI.Init();
}

void HouseState::Enter(StateMashineStateType, StateMashineStateType)
{
    _gameUI.NeedLoadlevel.Subscribe(this, [this] { NextState.Raise(StateMashineStateType::Level); });
    _soundManager.SetSoundsSilent(false);
    _gameUI.HideLoadingPopup();
}

void HouseState::Exit()
{
    _gameUI.NeedLoadlevel.Unsubscribe(this);
}

}  // namespace tuckaway
