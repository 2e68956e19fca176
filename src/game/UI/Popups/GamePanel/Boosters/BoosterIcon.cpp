/*
 * Draws one booster's count, badges, cooldown and blinking, and reports presses with the booster's
 * type. Init sets the type before the count, because the badge shown at zero depends on it.
 */
#include "game/UI/Popups/GamePanel/Boosters/BoosterIcon.h"

#include "engine/core/Log.h"
#include "engine/scene/Authoring.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tuckaway {

void BoosterIcon::Describe(Fields& fields)
{
    fields("_countBadge", _countBadge);
    fields("_advertBadge", _advertBadge);
    fields("_plusBadge", _plusBadge);
    fields("_btn", _btn);
    fields("_countTxt", _countTxt);
    fields.Optional("_cooldownImage", _cooldownImage);
}

void BoosterIcon::Init(BoosterType boosterType, int count, bool tutorialComplete)
{
    _boosterType = boosterType;
    SetCount(count, tutorialComplete);
    StopBlinking();
    UpdateCooldown(0);
}

// After the lesson just one badge shows: 3 gives the count, 0 gives the advert for Hint and the
// plus for other types.
void BoosterIcon::SetCount(int count, bool tutorialComplete)
{
    _countBadge->SetActive(tutorialComplete && count != 0);
    if (tutorialComplete) {
        _countTxt->SetNumber(count);
        _advertBadge->SetActive(count == 0 && _boosterType == BoosterType::Hint);
        _plusBadge->SetActive(count == 0 && _boosterType != BoosterType::Hint);
    }
}

void BoosterIcon::UpdateCooldown(float value)
{
    // The cooldown image is optional, so icons without one ignore the value.
    if (_cooldownImage) {
        _cooldownImage->SetFillAmount(value);
    }
}

void BoosterIcon::Show(bool needShow)
{
    GetNode().SetActive(needShow);
}

void BoosterIcon::Blink()
{
    Log::Info("BLZNK");
    // One begun in the middle of another would leave the button swollen.
    StopBlinking();
    // Six loops of 0.2 seconds make three swells in 1.2 seconds. The even number brings the scale
    // back to where it began.
    _blink = TweenScale(GetNode(), 1.2f, 0.2f).SetLoops(6, LoopType::Yoyo);
}

void BoosterIcon::OnCreated()
{
    _btn->Clicked.Subscribe(this, [this] { OnClick.Raise(_boosterType); });
}

void BoosterIcon::StopBlinking()
{
    // Killed before the reset, or the running tween could write its own scale over it.
    _blink.Kill();
    GetNode().SetLocalScale(1);
}

TUCKAWAY_COMPONENT(BoosterIcon);

}  // namespace tuckaway
