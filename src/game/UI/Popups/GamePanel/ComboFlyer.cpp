/*
 * Runs the combo card through one cycle: fill it, raise and unfold it, hold it, fade it, and
 * return to hidden. Init relies on the state that Reset leaves behind, at creation and after each
 * run, because its fade and scale tweens name only their end values.
 */
#include "game/UI/Popups/GamePanel/ComboFlyer.h"

#include "engine/particles/ParticleImage.h"
#include "engine/render/Screen.h"
#include "engine/scene/Authoring.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/UI/Popups/GamePanel/ComboRewardPanel.h"

namespace tuckaway {

namespace {

constexpr float ShareOfScreenHeight = 0.3f;
constexpr float HoldTime = 1.5f;

}  // namespace

void ComboFlyer::Describe(Fields& fields)
{
    fields("target", target);
    fields("uiPanel", uiPanel);
    fields("fairyDustVfx", fairyDustVfx);
    fields("comboRewardPanel", comboRewardPanel);
    fields("comboButton", comboButton);
    fields.Optional("duration", duration);
}

void ComboFlyer::Init(const ComboBonusReward& reward, Vec2 startPosition)
{
    comboRewardPanel->Init(reward);
    target->SetPosition({target->Position().x, startPosition.y});
    uiPanel->GetNode().SetActive(true);
    fairyDustVfx->Play();
    // With a duration of 1, the rise takes 1 s, the fade-in 0.2 s and the growth 0.8 s side by
    // side; then come 1.5 s of rest and 0.4 s of fading, 2.9 s in all. HoldTime does not scale
    // with the duration.
    Sequence(*this)
        .Append(TweenMoveY(*target, ShareOfScreenHeight * _screen.Height(), duration).SetEase(Ease::OutBack))
        .Join(TweenFade(*uiPanel, 1, 0.2f * duration).SetEase(Ease::InSine))
        .Join(TweenScale(uiPanel->GetNode(), 1, 0.8f * duration).SetEase(Ease::InSine))
        .AppendInterval(HoldTime)
        .Append(TweenFade(*uiPanel, 0, 0.4f * duration).SetEase(Ease::InSine))
        .OnComplete(this, [this] { Reset(); });
}

void ComboFlyer::OnCreated()
{
    comboButton->Clicked.Subscribe(this, &ComboFlyer::Reset);
    Reset();
}

// The position of the target is left alone, since Init sets its height again.
void ComboFlyer::Reset()
{
    uiPanel->GetNode().SetActive(false);
    uiPanel->SetAlpha(0);
    uiPanel->GetNode().SetLocalScale(0);
    target->SetRotation(0);
}

TUCKAWAY_COMPONENT(ComboFlyer);

}  // namespace tuckaway
