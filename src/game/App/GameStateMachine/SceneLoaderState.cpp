/*
 * Starts loading the scene for the flow's target and raises that same target once the scene is
 * reported as loaded.
 */
#include "game/App/GameStateMachine/SceneLoaderState.h"

#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "game/Infrastructure/ScenesLoader/ScenesLoader.h"

namespace tuckaway {

SceneLoaderState::SceneLoaderState(ScenesLoader& scenesLoader, PlayerInfo& playerInfo)
    : _scenesLoader(scenesLoader), _playerInfo(playerInfo)
{}

void SceneLoaderState::Enter(StateMashineStateType newState, StateMashineStateType)
{
    // Subscribed before the load starts. The target is captured by value, because the handler runs
    // after `Enter` may have returned.
    _scenesLoader.SceneLoaded.Subscribe(this, [this, newState] { NextState.Raise(newState); });
    if (newState == StateMashineStateType::Level) {
        _scenesLoader.LoadLevelScene();
    } else if (newState == StateMashineStateType::House) {
        // The town is loaded with no entrance selected, so an earlier choice does not carry over.
        _playerInfo.SetCurrentEntranceId(EntranceTargetId::None);
        _scenesLoader.LoadMainHouseScene();
    }
}

void SceneLoaderState::Exit()
{
    _scenesLoader.SceneLoaded.Unsubscribe(this);
}

}  // namespace tuckaway
