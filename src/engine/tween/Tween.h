#pragma once

#include "engine/core/Waits.h"
#include "engine/tween/Ease.h"

namespace tuckaway {

class TweenState;

/// `Restart` jumps back, `Yoyo` runs back, and `Incremental` goes on from where the last loop ended.
TUCKAWAY_ENUM(LoopType, Restart, Yoyo, Incremental);

/// Names a running tween; "engine/tween/Tweens.h" makes them. A tween starts with the next update, takes its
/// start value then, and ends with its target. Dropping the handle does not stop it, and every operation is
/// harmless on an empty handle or one whose tween has ended.
///
///     _pulse = TweenScale(icon, 1.2f, 0.2f).SetLoops(6, LoopType::Yoyo);
///     co_await TweenFade(group, 0, 0.5f).SetEase(Ease::InSine);
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

    /// Out-quad unless set; linear for a sequence.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// The end value is added to the start value.
    Tween SetRelative() const;
    /// The duration is a speed, in units a second.
    Tween SetSpeedBased() const;
    /// It runs on while game time stands still.
    Tween SetUnscaled() const;
    /// With false it outlasts its completion, to be restarted.
    Tween SetAutoKill(bool autoKill) const;
    Tween SetTimeScale(float scale) const;
    float TimeScale() const;

    /// Like a subscription, a callback ends with its subscriber.
    Tween OnStart(const Object* subscriber, std::function<void()> callback) const;
    Tween OnUpdate(const Object* subscriber, std::function<void()> callback) const;
    /// After each loop, the last included.
    Tween OnStepComplete(const Object* subscriber, std::function<void()> callback) const;
    Tween OnComplete(const Object* subscriber, std::function<void()> callback) const;

    Tween Pause() const;
    void Play() const;
    /// From the same start value as before.
    void Restart() const;
    /// Jumps to the end, with its callbacks. An endless tween has none.
    void Complete() const;
    /// Stops it for good: where it is, or at its end.
    void Kill(bool complete = false) const;

    /// Not killed; it may be paused.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;

    /// Goes on when the tween has completed or was killed.
    Wait operator co_await() const;

protected:
    friend class Sequence;

    /// Null once it has ended.
    TweenState* Live() const;

    std::shared_ptr<TweenState> _state;
};

/// Tweens and callbacks on one timeline. What is put in it is no longer controlled on its own.
///
///     _show = Sequence(*this).Append(TweenScale(node, 1, 0.3f)).Join(TweenFade(group, 1, 0.3f));
class Sequence : public Tween {
public:
    Sequence() = default;
    /// It ends with its owner, which its callbacks may therefore capture.
    explicit Sequence(const Object& owner);

    Sequence Append(const Tween& tween) const;
    /// Starts together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float time, std::function<void()> callback) const;
};

/// Kills the tweens of that very node or component, but not those inside a sequence.
void KillTweens(const Object& target, bool complete = false);

}  // namespace tuckaway
