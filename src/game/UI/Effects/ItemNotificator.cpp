/*
 * Shows a label by fading its canvas group, not by the canvas switching of the base class. `Init`
 * sets how long the label stays and must come before the first `Show`. Each `Show` restarts the
 * fade from nothing.
 */
#include "game/UI/Effects/ItemNotificator.h"

#include "engine/scene/Authoring.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/Helpers/LocalizationHelper.h"

namespace tuckaway {

void ItemNotificator::Describe(Fields& fields)
{
    PopupPanel::Describe(fields);
    fields("_descriptionText", _descriptionText);
    fields("_countText", _countText);
    fields("_canvasGroup", _canvasGroup);
}

void ItemNotificator::Init(float duration)
{
    _duration = duration;
    Hide();
}

void ItemNotificator::Show(Vec2 placePosition, const std::string& countText, std::string_view description)
{
    GetNode().SetPosition(placePosition);
    LocalizationHelper::TryLocalize(_descriptionText, description);
    _countText->SetText(countText);
    // Stops the previous fade, which would otherwise fight the new one over the alpha.
    Hide();
    // With a duration of 2 the label is gone after 0.1 + 2 + 0.3 = 2.4 seconds.
    _sequence = Sequence(*this)
                    .Append(TweenFade(*_canvasGroup, 1, 0.1f))
                    .AppendInterval(_duration)
                    .Append(TweenFade(*_canvasGroup, 0, 0.3f));
}

void ItemNotificator::Hide()
{
    _sequence.Kill();
    _canvasGroup->SetAlpha(0);
}

TUCKAWAY_COMPONENT(ItemNotificator);

}  // namespace tuckaway
