#pragma once

#include "engine/core/Event.h"
#include "engine/tween/Tween.h"

namespace tuckaway {

/// The timing that all tweens share: delay, loops, ease and callbacks. Game code uses `Tween`.
class TweenState : public std::enable_shared_from_this<TweenState> {
public:
    TweenState(const Object& target, float duration) : _duration(duration), _target(target.GetLifetime()) {}
    virtual ~TweenState() = default;

    bool IsAlive() const { return !killed && _target->alive; }
    bool IsComplete() const { return _complete; }
    bool Targets(const Object& target) const { return _target == target.GetLifetime(); }
    /// With its delay and all its loops.
    double FullDuration();

    void Advance(double seconds) { Seek(_elapsed + seconds); }
    /// Goes to a time counted from before the delay.
    void Seek(double time);
    /// Back to before its start, without touching the target.
    virtual void Reset();

    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    int loops = 1;
    float delay = 0;
    float timeScale = 1;
    bool relative = false;
    bool speedBased = false;
    bool unscaled = false;
    bool autoKill = true;
    bool paused = false;
    bool killed = false;
    bool nested = false;

    Event<> Started;
    Event<> Updated;
    Event<> StepCompleted;
    Event<> Completed;

protected:
    /// Takes the start value, and returns how far there is to go.
    virtual float Begin() = 0;
    /// `t` is eased, so it may leave 0..1.
    virtual void Apply(float t) = 0;
    virtual void BeginNextLoop() {}

    float _duration;

private:
    double LoopDuration();
    void ApplyInLoop(std::int64_t loop, float progress);

    std::shared_ptr<const Lifetime> _target;
    double _elapsed = 0;
    std::int64_t _loopsDone = 0;
    float _distance = 0;
    bool _begun = false;
    bool _complete = false;
};

/// Hands a tween to the current `TweenPlayer`.
Tween StartTween(std::shared_ptr<TweenState> state);

}  // namespace tuckaway
