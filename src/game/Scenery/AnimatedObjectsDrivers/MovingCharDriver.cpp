/*
 * Plays a looping list of stops along a tweened path. Each reached waypoint is compared with the
 * one stop that is next; on a match the tween pauses, the stop's triggers are fired with a wait
 * after each, and the tween goes on.
 */
#include "game/Scenery/AnimatedObjectsDrivers/MovingCharDriver.h"

#include "engine/scene/Authoring.h"
#include "engine/tween/TweenPath.h"

namespace tuckaway {

void MovingCharAction::Describe(Fields& fields)
{
    fields("trigger", trigger);
    fields.Optional("waitTime", waitTime);
}

void MovingCharPointActions::Describe(Fields& fields)
{
    fields("point", point);
    fields("charActions", charActions);
}

void MovingCharDriver::Describe(Fields& fields)
{
    fields("movingChar", _movingChar);
    fields("tweenPath", _tweenPath);
    fields.Optional("pointsActions", _pointsActions);
}

void MovingCharDriver::Preset()
{
    using enum MovingCharTrigger;
    const std::vector<MovingCharAction> actions{{Idle, 1}, {Action, 1}, {Idle, 1}, {Flip, 1}, {Move, 0}};
    // The start is point 0, so the end has the number of waypoints: 3 waypoints make stops at 0
    // and 3.
    _pointsActions = {{0, actions}, {static_cast<int>(_tweenPath->Waypoints().size()), actions}};
    _nextActionIndex = 0;
}

void MovingCharDriver::OnFirstFrame()
{
    // An empty list would break the indexing and the modulo in `OnWaypointReached`.
    if (_pointsActions.empty()) {
        Preset();
    }
    _tweenPath->WaypointChanged.Subscribe(this, &MovingCharDriver::OnWaypointReached);
    _tweenPath->GetTween().Play();
}

void MovingCharDriver::OnWaypointReached(int index)
{
    const MovingCharPointActions& next = _pointsActions[_nextActionIndex];
    if (index == next.point) {
        Act(next.charActions);
        _nextActionIndex = (_nextActionIndex + 1) % _pointsActions.size();
    }
}

// Taken by value, so the coroutine keeps its own copy across the waits.
Task<> MovingCharDriver::Act(std::vector<MovingCharAction> actions)
{
    _tweenPath->GetTween().Pause();
    for (const MovingCharAction& action : actions) {
        _movingChar->Trigger(action.trigger);
        co_await Delay(action.waitTime);
    }
    _tweenPath->GetTween().Play();
}

TUCKAWAY_COMPONENT(MovingCharDriver);

}  // namespace tuckaway
