/*
 * Draws the player's level and progress, and passes a press on as NeedShowExplainer without
 * opening the explainer itself; that takes a call to one of the explainer methods.
 */
#include "game/UI/Popups/HUD/HudXpCounter.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/Popups/HUD/XpExplainer.h"

namespace tuckaway {

void HudXpCounter::Describe(Fields& fields)
{
    fields("_levelTxt", _levelTxt);
    fields("_fillImage", _fillImage);
    fields("_point", _point);
    fields("_button", _button);
    fields("_xpExplainer", _xpExplainer);
}

void HudXpCounter::UpdateCounter(int level, float xpProgress)
{
    _levelTxt->SetNumber(level);
    // The image is a cover, so it shrinks as XP grows: a progress of 0.25 gives a fill of 0.75.
    _fillImage->SetFillAmount(1 - xpProgress);
}

Task<> HudXpCounter::ShowExplainerAsync()
{
    co_await _xpExplainer->Show();
}

Task<> HudXpCounter::HideExplainerAsync()
{
    co_await _xpExplainer->Hide();
}

void HudXpCounter::OnCreated()
{
    _button->Clicked.Forward(this, NeedShowExplainer);
}

TUCKAWAY_COMPONENT(HudXpCounter);

}  // namespace tuckaway
