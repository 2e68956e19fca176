#pragma once

#include "engine/core/Event.h"
#include "game/Core/StateMashineStateType.h"

namespace tuckaway {

/// One step of the game's flow. It is made once and entered again and again, so `Exit` undoes what `Enter` began.
class IState : public Object {
public:
    /// `newState` is where the flow is heading, which need not be this state; `oldState` is the one just left.
    virtual void Enter(StateMashineStateType newState, StateMashineStateType oldState) = 0;
    virtual void Exit() {}

    /// Asks to move on. The machine has left this state and entered the next by the time `Raise` returns.
    Event<StateMashineStateType> NextState;
};

}  // namespace tuckaway
