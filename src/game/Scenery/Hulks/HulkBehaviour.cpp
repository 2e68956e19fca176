/*
 * Plays lists of actions on a `Hulk` while a path tween moves it. The start list runs from the
 * first frame; each `StepCompleted` of the path then plays the end list or the return list in
 * turn, and the return list leads back to the start list. Every action is sent on by its type: a
 * walk plays the tween, a wait, jump or sweep pauses it, and a turn leaves it as it is.
 */
#include "game/Scenery/Hulks/HulkBehaviour.h"

#include "engine/core/Clock.h"
#include "engine/scene/Authoring.h"
#include "engine/tween/TweenPath.h"
#include "game/Scenery/Hulks/Hulk.h"

namespace tuckaway {

namespace {

constexpr float DistanceThreshold = 0.1f;
constexpr float FirstStepDelay = 0.1f;

}  // namespace

void HulkBehaviour::Describe(Fields& fields)
{
    fields("hulk", _hulk);
    fields.Optional("loop", _loop);
    fields.Optional("hulkOnStartActions", _hulkOnStartActions);
    fields.Optional("hulkOnEndPathActions", _hulkOnEndPathActions);
    fields.Optional("hulkOnReturnActions", _hulkOnReturnActions);
}

void HulkBehaviour::OnCreated()
{
    _path = GetNode().Get<TweenPath>();
    TweenPath::Settings& settings = _path->settings;
    // The path must stand still until a walk action plays it.
    settings.autoPlay = false;
    // Later actions play and pause the same tween, so it has to outlast its own end.
    settings.autoKill = false;
    settings.speedBased = true;
    settings.loops = _loop ? Tween::Forever : 1;
    _path->StepCompleted.Subscribe(this, &HulkBehaviour::OnPathStepComplete);
}

void HulkBehaviour::CheckLimits(const Rect& bounds)
{
    // Not `_path`: a level may ask while it is still being created.
    std::vector<Vec2> places = GetNode().Get<TweenPath>().Waypoints();
    // Without waypoints the person stays in one place, so that place is what counts.
    if (places.empty()) {
        places.push_back(GetNode().Position());
    }
    // One waypoint inside is enough to keep the person. The stretches between waypoints are not
    // tested.
    if (std::ranges::none_of(places, [&](Vec2 place) { return bounds.Contains(place); })) {
        GetNode().SetActive(false);
    }
}

void HulkBehaviour::Revive()
{
    // An empty list without waypoints would only keep a coroutine waking every frame for nothing.
    if (!_hulkOnStartActions.empty()) {
        ReviveAsync(_hulkOnStartActions);
    }
}

// Takes the list by value, because the coroutine needs its own copy across the waits.
Task<> HulkBehaviour::ReviveAsync(Actions hulkActions)
{
    co_await HandleBunchOfActionsAsync(hulkActions);
    // With waypoints the list plays once, and the path's steps bring on the next one. Without them
    // no step would ever come, so the list has to repeat here.
    while (!_path->HasWaypoints()) {
        const auto frame = Clock::FrameCount();
        co_await HandleBunchOfActionsAsync(hulkActions);
        // A list that takes no time must not hang the game.
        co_await Until([frame] { return Clock::FrameCount() != frame; });
    }
}

Task<> HulkBehaviour::HandleBunchOfActionsAsync(Actions hulkActions)
{
    for (const HulkAction& action : hulkActions) {
        co_await HandleSingleActionAsync(action);
    }
}

Task<> HulkBehaviour::HandleSingleActionAsync(HulkAction hulkAction)
{
    switch (hulkAction.activityType) {
    case HulkActivityType::Movement:
        co_return co_await HandleHulkMovementAsync(hulkAction);
    case HulkActivityType::Action:
        co_return co_await HandleHulkActionAsync(hulkAction);
    }
    // Reached only by a value outside the enum, since both cases return.
    throw std::out_of_range(fmt::format("{} is no activity", hulkAction.activityType));
}

Task<> HulkBehaviour::HandleHulkMovementAsync(HulkAction hulkAction)
{
    switch (hulkAction.movementType) {
    case HulkMovementType::Walk:
        if (_path->HasWaypoints()) {
            _hulk->Walk();
            // The walk animation gets a short head start before the path moves the figure.
            co_await Delay(FirstStepDelay);
            _path->GetTween().Play();
            // Ends once the figure is less than 0.1 from the waypoint, but leaves the tween
            // playing. A following walk therefore goes on without a stop, while a wait, jump or
            // sweep pauses the path there.
            co_await Until([this, target = hulkAction.targetWaypoint] { return HasApproachedTo(target); });
        }
        co_return;
    case HulkMovementType::Wait:
        PausePath();
        _hulk->Idle();
        co_return co_await Delay(hulkAction.duration);
    case HulkMovementType::Turn:
        co_return _hulk->Turn();
    }
    throw std::out_of_range(fmt::format("{}: {} is no movement", _hulk->GetNode().Path(), hulkAction.movementType));
}

Task<> HulkBehaviour::HandleHulkActionAsync(HulkAction hulkAction)
{
    PausePath();
    switch (hulkAction.actionType) {
    case HulkActionType::Jump:
        co_return co_await _hulk->Jump(hulkAction.repetitions);
    case HulkActionType::Brush:
        co_return co_await _hulk->Brush(hulkAction.repetitions);
    }
    throw std::out_of_range(fmt::format("{} is no action", hulkAction.actionType));
}

bool HulkBehaviour::HasApproachedTo(int wayPointIndex) const
{
    return Distance(_hulk->GetNode().Position(), _path->Point(wayPointIndex)) < DistanceThreshold;
}

Task<> HulkBehaviour::OnPathStepComplete()
{
    // Odd steps are the far end and even ones are home: the first pass makes the counter 1 and
    // plays the end list, the second makes it 2 and plays the return list, then the start list.
    if (++_stepCounter % 2 == 1) {
        co_await ReviveAsync(_hulkOnEndPathActions);
    } else {
        co_await ReviveAsync(_hulkOnReturnActions);
        Revive();
    }
}

void HulkBehaviour::PausePath()
{
    if (_path->HasWaypoints()) {
        _path->GetTween().Pause();
    }
}

TUCKAWAY_COMPONENT(HulkBehaviour);

}  // namespace tuckaway
