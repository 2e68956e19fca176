/*
 * Moves the game from state to state: the current state raises `NextState`, `OnNextState` picks
 * the follower and `SetState` swaps the two. States are created on first use and kept in
 * `_states`, so a later visit meets the same object. `_nextStateType` carries the destination
 * across unloading and loading.
 */
#include "game/App/GameStateMachine/StateMashine.h"

#include "engine/container/Container.h"
#include "engine/core/Log.h"
#include "game/App/GameStateMachine/BootstrapState.h"
#include "game/App/GameStateMachine/HouseState.h"
#include "game/App/GameStateMachine/LevelState.h"
#include "game/App/GameStateMachine/LoadingUIState.h"
#include "game/App/GameStateMachine/SceneLoaderState.h"
#include "game/App/GameStateMachine/SceneUnloaderState.h"

namespace tuckaway {

using enum StateMashineStateType;

void StateMashine::Initalize()
{
    SetState(Bootstrap);
}

void StateMashine::SetState(StateMashineStateType stateType)
{
    Log::Info("SET STATE {}", stateType);
    const StateMashineStateType oldStateType = std::exchange(_currentStateType, stateType);
    if (_currentState) {
        // Unsubscribed before `Exit`, so that nothing this state raises while leaving can move the
        // machine again.
        _currentState->NextState.Unsubscribe(this);
        _currentState->Exit();
    }

    std::unique_ptr<IState>& state = _states[stateType];
    if (!state) {
        state = CreateState(stateType);
    }
    _currentState = state.get();
    _currentState->NextState.Subscribe(this, &StateMashine::OnNextState);
    // Comes last, as `Enter` may raise `NextState` at once and so run `SetState` inside this call.
    // It is given the destination, not the state entered: on the way from House to Level,
    // `SceneLoader` gets Level and `SceneUnloader`.
    _currentState->Enter(_nextStateType, oldStateType);
}

std::unique_ptr<IState> StateMashine::CreateState(StateMashineStateType stateType) const
{
    switch (stateType) {
    case Bootstrap:
        return _services.Create<BootstrapState>();
    case LoadingUI:
        return _services.Create<LoadingUIState>();
    case House:
        return _services.Create<HouseState>();
    case Level:
        return _services.Create<LevelState>();
    case SceneLoader:
        return _services.Create<SceneLoaderState>();
    case SceneUnloader:
        return _services.Create<SceneUnloaderState>();
    }
    throw std::out_of_range("stateType");
}

void StateMashine::OnNextState(StateMashineStateType state)
{
    // The raised value counts only in LoadingUI, House and Level. The other states follow a fixed
    // path, so going from one level to the next runs Level, SceneUnloader, SceneLoader, Level.
    switch (_currentStateType) {
    case Bootstrap:
        return SetState(LoadingUI);
    case LoadingUI:
        _nextStateType = state;
        return SetState(SceneLoader);
    case House:
    case Level:
        _nextStateType = state;
        return SetState(SceneUnloader);
    case SceneUnloader:
        return SetState(SceneLoader);
    case SceneLoader:
        return SetState(_nextStateType);
    }
    throw std::out_of_range("currentStateType");
}

}  // namespace tuckaway
