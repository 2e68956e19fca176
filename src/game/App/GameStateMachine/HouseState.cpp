/*
 * Connects the town's screens to the flow while the player is there: a request for a level moves
 * on, and save notices are passed to the UI.
 */
#include "game/App/GameStateMachine/HouseState.h"

#include "game/App/SaveSystem/ISaveSystem.h"
#include "game/Infrastructure/SoundManager/ISoundManager.h"
#include "game/UI/Framework/UiService.h"
#include "game/UI/GameUI.h"

namespace tuckaway {

HouseState::HouseState(UiService& uiService, ISoundManager& soundManager, ISaveSystem& saveSystem)
    : _gameUI(uiService.Get<GameUI>()), _soundManager(soundManager), _saveSystem(saveSystem)
{
    // Done here and not in `Enter`, since the state is made once but entered many times.
    _gameUI.Init();
}

void HouseState::Enter(StateMashineStateType, StateMashineStateType)
{
    _gameUI.NeedLoadlevel.Subscribe(this, [this] { NextState.Raise(StateMashineStateType::Level); });
    _soundManager.SetSoundsSilent(false);
    _gameUI.HideLoadingPopup();
    // A level is no place to be interrupted, so what happens during one is told on the return.
    _saveSystem.NoticeWaiting.Subscribe(this, &HouseState::ShowSaveNotice);
    // Picks up a notice that arrived before the subscription above. `ShowSaveNotice` takes it from
    // the save system and does nothing when there is none.
    ShowSaveNotice();
}

void HouseState::Exit()
{
    _gameUI.NeedLoadlevel.Unsubscribe(this);
    _saveSystem.NoticeWaiting.Unsubscribe(this);
}

void HouseState::ShowSaveNotice()
{
    if (const std::optional<SaveNotice> notice = _saveSystem.TakeNotice()) {
        _gameUI.QueueSaveNotice(*notice == SaveNotice::ProgressLost);
    }
}

}  // namespace tuckaway
