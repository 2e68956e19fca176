/*
 * Turns a time into finished loops and progress within the current one, and applies the eased
 * value. Going forward applies the end of each loop passed and raises its events, while going back
 * just lowers the count. With a delay of 0.5 and three loops of 1 second, time 2.75 finishes two
 * loops and puts the third at 0.25.
 */
#include "engine/tween/TweenState.h"

#include "engine/tween/TweenPlayer.h"

#include <cmath>
#include <limits>

namespace tuckaway {
namespace {

constexpr double Tolerance = 1e-6;

}  // namespace

double TweenState::LoopDuration()
{
    if (!speedBased) {
        return _duration;
    }
    // Before the start, Begin() is called to measure the distance, and Seek() calls it again when
    // the tween starts.
    return _duration > 0 ? (_begun ? _distance : Begin()) / _duration : 0;
}

double TweenState::FullDuration()
{
    return loops == Tween::Forever ? std::numeric_limits<double>::infinity() : delay + LoopDuration() * loops;
}

void TweenState::Seek(double time)
{
    // A callback may drop the last other owner.
    const auto keepAlive = shared_from_this();
    _elapsed = time;
    if (!_begun) {
        if (time + Tolerance < delay) {
            return;
        }
        _distance = Begin();
        _begun = true;
        Started.Raise();
    }

    const double length = LoopDuration();
    const double played = std::max(time - delay, 0.0);
    const bool endless = loops == Tween::Forever;
    if (length <= 0 && endless) {
        return;
    }
    // The tolerance counts a loop as done when summed frame times fall just short of it. With no
    // length, all loops finish at once.
    std::int64_t loopsDone = length > 0 ? static_cast<std::int64_t>((played + Tolerance) / length) : loops;
    loopsDone = endless ? loopsDone : std::min<std::int64_t>(loopsDone, loops);
    _loopsDone = std::min(_loopsDone, loopsDone);
    _complete = _complete && loopsDone == loops;

    // A callback may kill, pause or restart the tween, which ends this move.
    const bool wasPaused = paused;
    // A Reset(), or a Seek() to another time, shows as a changed `_elapsed`. A pause made once the
    // tween is complete does not hold back Completed.
    const auto interrupted = [&] { return !IsAlive() || _elapsed != time || (paused && !wasPaused && !_complete); };
    while (_loopsDone < loopsDone && !interrupted()) {
        ApplyInLoop(_loopsDone, 1);
        if (interrupted()) {
            return;
        }
        _complete = ++_loopsDone == loops;
        const bool last = _complete;
        if (!last && loopType != LoopType::Yoyo) {
            BeginNextLoop();
        }
        StepCompleted.Raise();
        if (last && !interrupted()) {
            Completed.Raise();
            // A restart in a callback clears `_complete`, and a nested tween has to outlast its
            // end so that the sequence can replay it.
            killed = killed || (_complete && autoKill && !nested);
        }
    }
    if (!_complete && !interrupted()) {
        ApplyInLoop(_loopsDone, static_cast<float>(played / length - static_cast<double>(_loopsDone)));
    }
}

void TweenState::Reset()
{
    // `_begun` stays set, so a restart keeps the start value and does not raise Started again.
    _elapsed = 0;
    _loopsDone = 0;
    _complete = false;
}

void TweenState::ApplyInLoop(std::int64_t loop, float progress)
{
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    const float t = Evaluate(ease, backwards ? 1 - progress : progress);
    // Halfway through loop 2, counted from 0, a linear incremental tween applies 2.5.
    Apply(loopType == LoopType::Incremental ? t + static_cast<float>(loop) : t);
    Updated.Raise();
}

Tween StartTween(std::shared_ptr<TweenState> state)
{
    TweenPlayer::Current().Add(state);
    return Tween(std::move(state));
}

}  // namespace tuckaway
