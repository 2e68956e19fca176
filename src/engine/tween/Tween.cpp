/*
 * Handles pass settings, callbacks and commands to a shared tween state, and change nothing when
 * it is missing or killed. A sequence is a handle too, whose state is a timeline of nested tweens
 * and callbacks. The player moves the timeline, which in turn seeks its items. An item's length is
 * taken when it is added, so its delay, loops and duration have to be settled before that.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenPlayer.h"
#include "engine/tween/TweenState.h"

#include <algorithm>

namespace tuckaway {
namespace {

class Timeline final : public TweenState {
public:
    explicit Timeline(const Object& owner) : TweenState(owner, 0) { ease = Ease::Linear; }

    float End() const { return _duration; }
    void Extend(float time) { _duration = std::max(_duration, time); }

    void Add(float time, std::shared_ptr<TweenState> tween, std::function<void()> callback)
    {
        if (tween) {
            // Its infinite duration would leave the sequence without an end.
            if (tween->loops == Tween::Forever) {
                throw std::logic_error("an endless tween cannot be put in a sequence");
            }
            // The player drops nested tweens from its list, which leaves the timeline to move this
            // one.
            tween->nested = true;
        }
        Extend(time + (tween ? static_cast<float>(tween->FullDuration()) : 0));
        // Goes in before the first later item, so items with the same time run in the order they
        // were added.
        const auto later = std::find_if(_items.begin(), _items.end(), [&](const Item& i) { return i.time > time; });
        _items.insert(later, {time, std::move(tween), std::move(callback)});
    }

    void Reset() override
    {
        TweenState::Reset();
        BeginNextLoop();
    }

    float lastAppended = 0;

private:
    struct Item {
        float time;
        std::shared_ptr<TweenState> tween;
        std::function<void()> callback;
        bool reached = false;
    };

    float Begin() override { return 0; }

    void Apply(float t) override
    {
        const float time = t * _duration;
        // A smaller time than before means running back, as in a yoyo loop. For the other loop
        // types BeginNextLoop() first sets `_time` to -1, so a new pass counts as forward.
        if (time < std::exchange(_time, time)) {
            RunBack();
            return;
        }
        // Compares with `_time`, not `time`: a callback that restarts the sequence sets it to -1,
        // which ends this walk.
        for (std::size_t i = 0; i < _items.size() && _items[i].time <= _time && IsAlive(); ++i) {
            Item& item = _items[i];
            const bool wasReached = std::exchange(item.reached, true);
            if (item.callback && !wasReached) {
                // The callback may add items and so move this one in memory; the copy stays valid
                // while it runs.
                const auto callback = item.callback;
                callback();
            } else if (item.tween && item.tween->IsAlive() && !item.tween->IsComplete()) {
                // At the end the full duration is used, since rounding in the subtraction could
                // leave the tween just short of completing.
                item.tween->Seek(t >= 1 ? item.tween->FullDuration() : time - item.time);
            }
        }
    }

    // Goes from the last item to the first, so where two tweens set the same value, the earlier
    // has the last word. Callbacks do not run on the way back but are armed again for the next
    // pass forward. With `_time` at 1.5, a tween at 2 is put at its start and then left alone.
    void RunBack()
    {
        for (auto item = _items.rbegin(); item != _items.rend(); ++item) {
            if (item->reached && item->tween && item->tween->IsAlive()) {
                item->tween->Seek(std::max(_time - item->time, 0.0f));
            }
            item->reached = item->reached && item->time < _time;
        }
    }

    void BeginNextLoop() override
    {
        _time = -1;
        for (Item& item : _items) {
            item.reached = false;
            if (item.tween) {
                item.tween->Reset();
            }
        }
    }

    std::vector<Item> _items;
    float _time = -1;
};

template <class T>
Tween Set(const Tween& tween, TweenState* state, T TweenState::* setting, T value)
{
    if (state) {
        state->*setting = value;
    }
    return tween;
}

Tween Listen(const Tween& tween, TweenState* state, Event<> TweenState::* event, const Object* subscriber,
             std::function<void()> callback)
{
    if (state) {
        (state->*event).Subscribe(subscriber, std::move(callback));
    }
    return tween;
}

}  // namespace

TweenState* Tween::Live() const
{
    return _state && _state->IsAlive() ? _state.get() : nullptr;
}

Tween Tween::SetEase(Ease ease) const
{
    return Set(*this, Live(), &TweenState::ease, ease);
}

Tween Tween::SetDelay(float seconds) const
{
    return Set(*this, Live(), &TweenState::delay, seconds);
}

Tween Tween::SetLoops(int count, LoopType type) const
{
    Set(*this, Live(), &TweenState::loopType, type);
    // A negative count means endless, and 0 becomes 1.
    return Set(*this, Live(), &TweenState::loops, count < 0 ? Forever : std::max(count, 1));
}

Tween Tween::SetRelative() const
{
    return Set(*this, Live(), &TweenState::relative, true);
}

Tween Tween::SetSpeedBased() const
{
    return Set(*this, Live(), &TweenState::speedBased, true);
}

Tween Tween::SetUnscaled() const
{
    return Set(*this, Live(), &TweenState::unscaled, true);
}

Tween Tween::SetAutoKill(bool autoKill) const
{
    return Set(*this, Live(), &TweenState::autoKill, autoKill);
}

Tween Tween::SetTimeScale(float scale) const
{
    return Set(*this, Live(), &TweenState::timeScale, scale);
}

float Tween::TimeScale() const
{
    return _state ? _state->timeScale : 1;
}

Tween Tween::OnStart(const Object* subscriber, std::function<void()> callback) const
{
    return Listen(*this, Live(), &TweenState::Started, subscriber, std::move(callback));
}

Tween Tween::OnUpdate(const Object* subscriber, std::function<void()> callback) const
{
    return Listen(*this, Live(), &TweenState::Updated, subscriber, std::move(callback));
}

Tween Tween::OnStepComplete(const Object* subscriber, std::function<void()> callback) const
{
    return Listen(*this, Live(), &TweenState::StepCompleted, subscriber, std::move(callback));
}

Tween Tween::OnComplete(const Object* subscriber, std::function<void()> callback) const
{
    return Listen(*this, Live(), &TweenState::Completed, subscriber, std::move(callback));
}

Tween Tween::Pause() const
{
    return Set(*this, Live(), &TweenState::paused, true);
}

void Tween::Play() const
{
    Set(*this, Live(), &TweenState::paused, false);
}

void Tween::Restart() const
{
    if (TweenState* state = Live()) {
        state->Reset();
        state->paused = false;
    }
}

void Tween::Complete() const
{
    // An endless tween is left alone, as its full duration is infinite.
    if (TweenState* state = Live(); state && state->loops != Forever && !state->IsComplete()) {
        state->Seek(state->FullDuration());
    }
}

void Tween::Kill(bool complete) const
{
    // A callback of the completion may put another tween in this handle.
    const Tween killed = *this;
    if (complete) {
        killed.Complete();
    }
    // Asks for the live state again, as completing may already have killed it through auto-kill.
    Set(killed, killed.Live(), &TweenState::killed, true);
}

bool Tween::IsActive() const
{
    return Live() != nullptr;
}

bool Tween::IsPlaying() const
{
    return IsActive() && !_state->paused && !_state->IsComplete();
}

bool Tween::IsComplete() const
{
    return _state && _state->IsComplete();
}

Wait Tween::operator co_await() const
{
    // The copied handle holds on to the state, so the wait is unaffected when the caller's handle
    // is given another tween. For an empty handle the condition is true from the start.
    return Until([tween = *this] { return !tween.IsActive() || tween.IsComplete(); });
}

Sequence::Sequence(const Object& owner) : Tween(StartTween(std::make_shared<Timeline>(owner))) {}

Sequence Sequence::Append(const Tween& tween) const
{
    // The cast holds because a sequence is made either empty or with a Timeline.
    if (auto* timeline = static_cast<Timeline*>(Live())) {
        // After an Append of 0.3 seconds and a Join of 0.5, both start at 0 and the next Append
        // starts at 0.5.
        timeline->lastAppended = timeline->End();
    }
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const
{
    const auto* timeline = static_cast<Timeline*>(Live());
    return timeline ? Insert(timeline->lastAppended, tween) : *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const
{
    if (auto* timeline = static_cast<Timeline*>(Live()); timeline && tween.IsActive()) {
        timeline->Add(time, tween._state, nullptr);
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const
{
    if (auto* timeline = static_cast<Timeline*>(Live())) {
        // A Join after this starts together with the interval, not behind it.
        timeline->lastAppended = timeline->End();
        timeline->Extend(timeline->End() + seconds);
    }
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const
{
    const auto* timeline = static_cast<Timeline*>(Live());
    // An interval of 0 moves the joining point to the end without lengthening the timeline.
    return timeline ? AppendInterval(0).InsertCallback(timeline->End(), std::move(callback)) : *this;
}

Sequence Sequence::InsertCallback(float time, std::function<void()> callback) const
{
    if (auto* timeline = static_cast<Timeline*>(Live())) {
        timeline->Add(time, nullptr, std::move(callback));
    }
    return *this;
}

void KillTweens(const Object& target, bool complete)
{
    // The handles are collected beforehand, so tweens started by completion callbacks neither
    // disturb this loop nor get killed by it.
    for (const Tween& tween : TweenPlayer::Current().TweensOf(target)) {
        tween.Kill(complete);
    }
}

}  // namespace tuckaway
