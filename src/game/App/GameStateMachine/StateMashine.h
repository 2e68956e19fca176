#pragma once

#include "game/App/GameStateMachine/IState.h"

#include <map>

namespace tuckaway {

class Container;

/// The game's flow. After the start, every move between the town and a level, or from one level to the next, passes
/// through `SceneUnloader` and `SceneLoader`, while the machine remembers where it is heading.
class StateMashine final : public Object {
public:
    explicit StateMashine(Container& services) : _services(services) {}

    void Initalize();
    StateMashineStateType CurrentStateType() const { return _currentStateType; }

private:
    void SetState(StateMashineStateType stateType);
    std::unique_ptr<IState> CreateState(StateMashineStateType stateType) const;
    void OnNextState(StateMashineStateType state);

    Container& _services;
    std::map<StateMashineStateType, std::unique_ptr<IState>> _states;
    IState* _currentState = nullptr;
    StateMashineStateType _currentStateType = StateMashineStateType::Bootstrap;
    StateMashineStateType _nextStateType = StateMashineStateType::Bootstrap;
};

}  // namespace tuckaway
