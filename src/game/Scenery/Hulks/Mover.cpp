/*
 * Plays a list of actions on its slave, each one awaited before the next, either once or for ever.
 * It starts on the first frame, and only if there is a slave and at least one action. `Perform` is
 * no coroutine itself: it picks the slave's task and returns it for `Run` to await.
 */
#include "game/Scenery/Hulks/Mover.h"

#include "engine/core/Clock.h"
#include "engine/core/Waits.h"
#include "engine/scene/Authoring.h"
#include "game/Scenery/Hulks/MovableObject.h"

namespace tuckaway {

void Mover::Describe(Fields& fields)
{
    fields.Optional("_actions", _actions);
    fields.Optional("_movePoints", _movePoints);
    fields.Optional("_slave", _slave);
    fields.Optional("_repeat", _repeat);
    fields.Optional("_speed", _speed);
}

void Mover::OnFirstFrame()
{
    if (_movePoints) {
        _movePoints->SetActive(false);
    }
    if (_slave && !_actions.empty()) {
        Run();
    }
}

Task<> Mover::Run()
{
    do {
        const auto frame = Clock::FrameCount();
        for (const MoverAction& action : _actions) {
            co_await Perform(action);
        }
        // A list that takes no time must not hang the game.
        co_await Until([frame] { return Clock::FrameCount() != frame; });
    } while (_repeat);
}

Task<> Mover::Perform(MoverAction action)
{
    switch (action.ActionType) {
    case MoverActionType::Move:
        // The mover's own speed replaces the one in the action. `action` is a copy, so the list
        // keeps its values.
        action.Speed = _speed;
        // A move without a point is skipped: the empty task gives `Run` nothing to wait for, as
        // after a turn.
        return action.MovePointTransform ? _slave->Move(action) : Task<>();
    case MoverActionType::Turn:
        _slave->Turn(action);
        return {};
    case MoverActionType::Delay:
        return _slave->Delay(action);
    case MoverActionType::Custom:
        return _slave->Custom(action);
    }
    // Reached only by a value outside the enum.
    throw std::out_of_range(fmt::format("{} is no action of a mover", action.ActionType));
}

TUCKAWAY_COMPONENT(Mover);

}  // namespace tuckaway
