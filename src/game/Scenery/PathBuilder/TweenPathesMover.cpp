/*
 * Builds one sequence on the first frame: start delay, both paths side by side, end delay, then
 * `Complete`. Callbacks inside the sequence change its time scale, so the multiplier touches only
 * the stretch between the two delays. `Play` and `Stop` both go through `SetStopped`, which pauses
 * or resumes the sequence together with the transport's animator. The forecast samples the same
 * camera route and ease without running anything.
 */
#include "game/Scenery/PathBuilder/TweenPathesMover.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Authoring.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/Tweens.h"

namespace tuckaway {

namespace {

constexpr AnimatorId StopTrigger = "Stop";

}  // namespace

void TweenPathesMover::Describe(Fields& fields)
{
    fields("cameraPath", _cameraPath);
    fields("transportPath", _transportPath);
    fields.Optional("transportAnimator", _transportAnimator);
    fields.Optional("startDelay", _startDelay);
    fields.Optional("pathesDefaultDuration", _pathesDefaultDuration);
    fields.Optional("endDelay", _endDelay);
}

Vec2 TweenPathesMover::GetRootPosition() const
{
    return _cameraPath->GetNode().Position();
}

std::vector<Vec2> TweenPathesMover::ForecastRootPositions(float step) const
{
    const Polyline route = _cameraPath->MakeRoute();
    std::vector<Vec2> positions;
    // Time 0 is the moment the paths begin, not the start delay, and the end itself is left out:
    // 60 seconds at a step of 0.5 give 120 positions, the last for 59.5. The step must be above
    // zero, or the loop would not advance.
    for (float time = 0; time < _pathesDefaultDuration; time += step) {
        const float way = route.Length() * Evaluate(_cameraPath->settings.ease, time / _pathesDefaultDuration);
        // The route is in the space of the node's parent, while callers get world positions.
        positions.push_back(_cameraPath->GetNode().Parent()->ToWorld(route.PointAt(way)));
    }
    return positions;
}

void TweenPathesMover::OnFirstFrame()
{
    // With the default times and a multiplier of 2, this waits 2 seconds, travels for 30 and waits
    // 2 more. The scale is read when the callback runs, so multipliers set during the start delay
    // still count.
    _sequence = Sequence(*this)
                    .AppendInterval(_startDelay)
                    .AppendCallback([this] { _sequence.SetTimeScale(_pathesTimeScale); })
                    .Append(Travel(*_cameraPath))
                    .Join(Travel(*_transportPath))
                    .AppendCallback([this] { OnFinish(); })
                    .AppendInterval(_endDelay)
                    .AppendCallback([this] { Complete.Raise(); });
    // A popup may have stopped the drive before its first frame.
    SetStopped(_stopped);
}

void TweenPathesMover::OnDestroyed()
{
    _sequence.Kill();
    for (const Ref<TweenPath>& path : {_cameraPath, _transportPath}) {
        if (path) {
            KillTweens(*path);
        }
    }
}

Tween TweenPathesMover::Travel(const TweenPath& path) const
{
    return TweenLocalRoute(path.GetNode(), path.MakeRoute(), _pathesDefaultDuration).SetEase(path.settings.ease);
}

void TweenPathesMover::OnFinish()
{
    // Back to normal speed, so that the end delay is not scaled.
    _sequence.SetTimeScale(1);
    _cameraPath->GetTween().Pause();
    _transportPath->GetTween().Pause();
    if (_transportAnimator) {
        _transportAnimator->SetTrigger(StopTrigger);
    }
}

void TweenPathesMover::SetStopped(bool stopped)
{
    // Remembered because a call may come before the sequence is built; `OnFirstFrame` then applies
    // it again.
    _stopped = stopped;
    if (stopped) {
        _sequence.Pause();
    } else {
        _sequence.Play();
    }
    if (_transportAnimator) {
        _transportAnimator->SetEnabled(!stopped);
    }
}

TUCKAWAY_COMPONENT(TweenPathesMover);

}  // namespace tuckaway
