/*
 * Plays a path tween after a delay and turns the car at each waypoint. The first heading is set on
 * the first frame, before the tween starts; later ones come from the path's waypoint event.
 * `_started` and `_stopped` let `Play` and `Stop` be called during the delay as well as after it.
 * Each finished pass pauses the tween and raises `Complete`, so a further pass needs another
 * `Play`.
 */
#include "game/Scenery/PathBuilder/TweenPathMover.h"

#include "engine/core/Log.h"
#include "engine/scene/Authoring.h"
#include "engine/tween/TweenPath.h"
#include "game/Scenery/PathBuilder/PathObject.h"

namespace tuckaway {

namespace {

float DegreesFromUp(Vec2 direction)
{
    // Too short a direction has no usable angle and would divide by about zero, so it counts as
    // straight up.
    if (direction.Length() < 1e-15f) {
        return 0;
    }
    // Rounding can push the ratio just past 1, where `acos` gives NaN, hence the clamp. The result
    // runs from 0 to 180, and the sign of x picks the side: (1, 0) gives 90, (-1, 0) gives -90,
    // and straight down gives -180.
    const float angle = ToDegrees(std::acos(std::clamp(direction.y / direction.Length(), -1.0f, 1.0f)));
    return direction.x > 0 ? angle : -angle;
}

}  // namespace

void TweenPathMover::Describe(Fields& fields)
{
    fields("path", _path);
    fields("root", _root);
    fields("car", _car);
    fields.Optional("isLoop", _isLoop);
    fields.Optional("delay", _delay);
}

void TweenPathMover::SetSpeedMultiplier(float multiplier)
{
    // Works on the current scale, so calls compound: 2 and then 0.5 bring it back to where it was.
    const Tween& tween = _path->GetTween();
    tween.SetTimeScale(tween.TimeScale() * multiplier);
}

void TweenPathMover::Play()
{
    _stopped = false;
    // Before the delay is over only the flag changes, and `StartDelayed` starts the tween itself.
    if (_started) {
        _path->GetTween().Play();
    }
}

void TweenPathMover::Stop()
{
    Log::Info("STOP MOVER");
    _stopped = true;
    _path->GetTween().Pause();
}

void TweenPathMover::ChangeDirectionX()
{
    if (_isLoop) {
        _root->SetLocalScale({-_root->LocalScale().x, 1});
    }
}

void TweenPathMover::OnCreated()
{
    _path->StepCompleted.Subscribe(this, &TweenPathMover::OnStepComplete);
}

void TweenPathMover::OnFirstFrame()
{
    OnWaypointChange(0);
    StartDelayed();
}

void TweenPathMover::OnDestroyed()
{
    if (_path) {
        KillTweens(*_path);
    }
}

Task<> TweenPathMover::StartDelayed()
{
    co_await Delay(_delay);
    // A `Stop` during the delay holds the start back here until `Play` clears the flag.
    co_await Until([this] { return !_stopped; });
    _started = true;
    _isLoop ? _path->GetTween().Play() : _path->GetTween().Restart();
    _path->WaypointChanged.Subscribe(this, &TweenPathMover::OnWaypointChange);
}

void TweenPathMover::OnWaypointChange(int index)
{
    // The waypoints leave out the start, so the index of the point reached is that of the one ahead.
    const std::vector<Vec2> waypoints = _path->Waypoints();
    // At the last point there is none ahead, so the car keeps its heading.
    if (index < std::ssize(waypoints)) {
        const float angle = DegreesFromUp(waypoints[index] - _car->GetNode().Position());
        Log::Info("ON WP NEXT {0} {1}", index, angle);
        _car->Rotate(angle);
    }
}

void TweenPathMover::OnStepComplete()
{
    // Paused before the event goes out, so that a listener calling `Play` is not undone by the
    // pause.
    _path->GetTween().Pause();
    Complete.Raise();
}

TUCKAWAY_COMPONENT(TweenPathMover);

}  // namespace tuckaway
