/*
 * Repeats a hop with two tweens: a looping sequence that calls `Jump` at a fixed interval, and the
 * hop itself, which plays the height curve. Both work from the rest position recorded on creation,
 * so `SwitchJump` must come after that.
 */
#include "game/UI/Effects/UiJumper.h"

#include "engine/scene/Authoring.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace tuckaway {

namespace {

constexpr float JumpInterval = 2;

}  // namespace

void UiJumper::Describe(Fields& fields)
{
    fields("target", target);
    fields("jumpCurve", jumpCurve);
    fields("scaleFactor", scaleFactor);
}

void UiJumper::SwitchJump(bool needJump)
{
    // Asking again while it hops changes nothing, so the rhythm is not restarted.
    if (needJump && _sequence.IsActive()) {
        return;
    }
    _jump.Kill();
    _sequence.Kill();
    // A hop may be cut off in mid-air, so the widget is put back at rest, unstretched.
    SetHeight(0);
    if (needJump) {
        _sequence = Sequence(*this).AppendCallback([this] { Jump(); }).AppendInterval(JumpInterval);
        _sequence.SetLoops(Tween::Forever);
    }
}

void UiJumper::OnCreated()
{
    _startPos = target->AnchoredPosition();
}

void UiJumper::Jump()
{
    if (jumpCurve.empty()) {
        return;
    }
    std::vector<Curve::Key> keys;
    for (const auto& [time, height] : jumpCurve) {
        keys.push_back({time, height});
    }
    // The map is sorted by time, so these are the earliest and latest keys.
    const float start = keys.front().time;
    const float end = keys.back().time;
    const Curve curve(std::move(keys), Interpolation::Smooth, false);
    _jump.Kill();
    _jump = TweenValue(*this, start, end, end - start, [this, curve](float time) {
                SetHeight(curve.At(time));
            }).SetEase(Ease::Linear);
}

void UiJumper::SetHeight(float height)
{
    // A height of 50 with a factor of 0.002 gives 0.1, so the scale becomes 0.9 wide and 1.1 high.
    const float stretch = height * scaleFactor;
    target->SetAnchoredPosition(_startPos + Vec2{0, height});
    target->GetNode().SetLocalScale({1 - stretch, 1 + stretch});
}

TUCKAWAY_COMPONENT(UiJumper);

}  // namespace tuckaway
