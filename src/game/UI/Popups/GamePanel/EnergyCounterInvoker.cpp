/*
 * Slides the energy counter into view, plays the loss of one unit on it, and slides it back either
 * by itself or on a later Hide. Both directions are tweens of the same target between the resting
 * point recorded at creation and a point set by overstepY. The node is active only from Show until
 * a slide-out completes, and _shown follows it. ShowText animates a separate label that ends each
 * run in its hidden starting state.
 */
#include "game/UI/Popups/GamePanel/EnergyCounterInvoker.h"

#include "engine/core/Log.h"
#include "engine/particles/ParticleImage.h"
#include "engine/scene/Authoring.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "game/UI/Popups/HUD/HudCounter.h"

namespace tuckaway {

void EnergyCounterInvoker::Describe(Fields& fields)
{
    fields("target", target);
    fields("minusText", minusText);
    fields("particleImage", particleImage);
    fields("_counter", _counter);
    fields("overstepY", overstepY);
    fields("showDuration", showDuration);
    fields("hideDuration", hideDuration);
    fields("hungOnDuration", hungOnDuration);
    fields("showMinusDuration", showMinusDuration);
    fields("fadeMinusDuration", fadeMinusDuration);
    fields.Optional("minusDestination", minusDestination);
    fields.Optional("minusTextScale", minusTextScale);
    fields.Optional("minusTextColor", minusTextColor);
}

Sequence EnergyCounterInvoker::Show(int value, bool autohide)
{
    // Both tweens must go before the target is put back: an old slide would keep moving it, and
    // the end of an old Hide would switch the node off in the middle of this showing.
    _sequence.Kill();
    _slideOut.Kill();
    target->SetAnchoredPosition(_startPoint);

    // Rounded up, so 4.2 appears as 5 and then drops to 4. The drop is always one; `value` only
    // sets the size of the particle burst.
    const float energy = std::ceil(_playerInfo.Energy());
    _counter->UpdateCounter(energy, true);
    _sequence = Sequence(*this)
                    .Append(MoveTo({0, -overstepY}, showDuration, Ease::OutSine, {}))
                    .AppendCallback([this, value] { EmitParticles(value); })
                    .AppendInterval(hungOnDuration)
                    .AppendCallback([this, energy] { _counter->UpdateCounter(energy - 1, true); });
    if (autohide) {
        // As the last step of the sequence, the slide-out begins once the lowered number is set.
        // Without autohide the counter stays until someone calls Hide.
        _sequence.Append(Hide());
    }
    GetNode().SetActive(true);
    _shown = true;
    return _sequence;
}

Tween EnergyCounterInvoker::Hide()
{
    _slideOut.Kill();
    // The flag is cleared at the end of the slide, so Shown still answers true while the counter
    // is leaving.
    _slideOut = MoveTo(_startPoint, hideDuration, Ease::InSine, [this] {
        GetNode().SetActive(false);
        _shown = false;
    });
    return _slideOut;
}

Tween EnergyCounterInvoker::MoveTo(Vec2 destination, float duration, Ease ease, std::function<void()> callback)
{
    Log::Info("MoveTo: ({}, {}) in {}", destination.x, destination.y, duration);
    const Tween move = TweenAnchoredPosition(*target, destination, duration).SetEase(ease);
    // A completion handler is attached only when there is something to call, as invoking an empty
    // std::function throws.
    return callback ? move.OnComplete(this, std::move(callback)) : move;
}

void EnergyCounterInvoker::EmitParticles(int value)
{
    particleImage->SetBurst(value);
    particleImage->Play();
}

Sequence EnergyCounterInvoker::ShowText(const std::string& txt)
{
    minusText->SetText(txt);
    minusText->GetNode().SetActive(true);
    // The label rises straight up: only the height of minusDestination is used, and x stays where
    // the label started.
    const Vec2 risen{_minusTextStartAnchorPoint.x, minusDestination.y};
    return Sequence(*this)
        .AppendInterval(0.1f)
        .Append(TweenAnchoredPosition(minusText->GetRectTransform(), risen, showMinusDuration))
        .Join(TweenScale(minusText->GetNode(), minusTextScale, showMinusDuration))
        .Join(TweenFade(*minusText, 1, fadeMinusDuration).SetEase(Ease::OutSine).SetLoops(1, LoopType::Yoyo))
        .AppendCallback([this] { ResetMinusTextColor(); });
}

void EnergyCounterInvoker::ResetMinusTextColor()
{
    // Alpha 0 lets the next ShowText fade in from nothing, while the red, green and blue of
    // minusTextColor are kept.
    minusText->SetColor(ResetAlpha(minusTextColor, 0));
    minusText->GetRectTransform().SetAnchoredPosition(_minusTextStartAnchorPoint);
    minusText->GetNode().SetLocalScale(1);
    minusText->GetNode().SetActive(false);
}

void EnergyCounterInvoker::OnCreated()
{
    // Both points have to be read before anything moves, because Show, Hide and the label's reset
    // all return to them.
    _startPoint = target->AnchoredPosition();
    _minusTextStartAnchorPoint = minusText->GetRectTransform().AnchoredPosition();
    ResetMinusTextColor();
    GetNode().SetActive(false);
    Log::Info("Start target Y: ({}, {})", _startPoint.x, _startPoint.y);
}

TUCKAWAY_COMPONENT(EnergyCounterInvoker);

}  // namespace tuckaway
