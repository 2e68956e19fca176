#include "game/UI/Popups/DailyQuest/CalendarSelector.h"

#include "engine/scene/Authoring.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace tuckaway {
namespace {

constexpr float BlinkAlpha = 0.7f;
constexpr float BlinkScale = 1.05f;
constexpr float BlinkDuration = 0.5f;

}  // namespace

TUCKAWAY_COMPONENT(CalendarSelector);

void CalendarSelector::Describe(Fields& fields)
{
    fields("_root", _root);
    fields("_frame", _frame);
}

void CalendarSelector::Show()
{
    _blink.Kill();
    _root->SetLocalScale({1, 1});
    // A blink starts from the alpha that it finds, so each one that was cut short would dim the next.
    _frame->SetAlpha(1);
    _blink = Sequence(*this)
                 .Append(TweenFade(*_frame, BlinkAlpha, BlinkDuration))
                 .Join(TweenScale(*_root, BlinkScale, BlinkDuration))
                 .SetLoops(Tween::Forever, LoopType::Yoyo);
    _root->SetActive(true);
}

void CalendarSelector::Hide()
{
    _root->SetActive(false);
    _blink.Kill();
}

}  // namespace tuckaway
