/*
 * Init sets the hidden starting pose, and Hit plays one animation out of that pose. Its completion
 * calls Init again, so the element is reused for the next text.
 */
#include "game/UI/Popups/GamePanel/UiCountDownElement.h"

#include "engine/scene/Authoring.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace tuckaway {

void UiCountDownElement::Describe(Fields& fields)
{
    fields("txt", txt);
    fields.Optional("scaleFactor", scaleFactor);
    fields.Optional("startAngle", startAngle);
}

void UiCountDownElement::Init()
{
    txt->GetNode().SetActive(false);
    txt->SetAlpha(1);
    GetNode().SetLocalScale(scaleFactor.x);
    GetNode().SetLocalRotation(startAngle);
}

void UiCountDownElement::Hit(const std::string& msg)
{
    txt->SetText(msg);
    txt->GetNode().SetActive(true);
    // The turn takes a tenth of Duration, 0.11 s, while the growth and the fade run beside it for
    // the full 1.1 s.
    Sequence(*this)
        .Append(TweenLocalRotate(GetNode(), 0, Duration / 10).SetEase(Ease::OutSine))
        .Join(TweenScale(GetNode(), scaleFactor.y, Duration).SetEase(Ease::OutSine))
        .Join(TweenFade(*txt, 0, Duration).SetEase(Ease::InSine))
        .OnComplete(this, [this] { Init(); });
}

TUCKAWAY_COMPONENT(UiCountDownElement);

}  // namespace tuckaway
