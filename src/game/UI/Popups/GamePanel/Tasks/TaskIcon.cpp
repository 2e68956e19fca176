/*
 * Draws one item's icon, switches it between a count and a tick, and blinks it on request.
 */
#include "game/UI/Popups/GamePanel/Tasks/TaskIcon.h"

#include "engine/scene/Authoring.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/Widgets/Figures.h"

namespace tuckaway {

void TaskIcon::Describe(Fields& fields)
{
    fields("_iconImage", _iconImage);
    fields("_backImage", _backImage);
    fields("_countText", _countText);
    fields("_mark", _mark);
}

void TaskIcon::Init(Sprite sprite, int currCount, int needCount)
{
    SetSprite(sprite);
    _needCount = needCount;
    // A blink still running would go on changing the scale that is reset next.
    _blink.Kill();
    GetNode().SetLocalScale(1);
    SetCount(currCount);
}

void TaskIcon::SetCount(int count)
{
    // A needed count of 0 is complete at once. The mark set below is what IsComplete reads.
    const bool complete = count >= _needCount;
    _countText->SetText(FractionText(count, _needCount));
    _countText->GetNode().SetActive(!complete);
    _mark->SetActive(complete);
    SetAlpha(complete ? 0.7f : 1);
}

void TaskIcon::SetAlpha(float alpha)
{
    _backImage->SetAlpha(alpha);
}

void TaskIcon::Blink()
{
    if (!_blink.IsActive()) {
        // Two yoyo loops go up to 1.1 and back in 0.2 seconds. Starting again from a half-grown
        // icon would return it to that size and not to 1.
        _blink = TweenScale(GetNode(), 1.1f, 0.1f).SetLoops(2, LoopType::Yoyo);
    }
}

void TaskIcon::SetSprite(Sprite sprite)
{
    _iconImage->SetSprite(sprite);
}

TUCKAWAY_COMPONENT(TaskIcon);

}  // namespace tuckaway
