/*
 * Keeps the latest value as the start of the next count, and runs at most one tween at a time. A
 * fast update writes the value at once; a slow one colours the text until the tween completes.
 */
#include "game/UI/Popups/HUD/HudCounter.h"

#include "engine/scene/Authoring.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tuckaway {

namespace {

constexpr float CountDuration = 0.5f;

}  // namespace

void HudCounter::Describe(Fields& fields)
{
    fields("_countTxt", _countTxt);
    fields.Optional("_addBtn", _addBtn);
    fields("_counterType", _counterType);
    fields("DefaultColor", DefaultColor);
    fields.Optional("UpColor", UpColor);
    fields.Optional("DownColor", DownColor);
    fields("_point", _point);
}

void HudCounter::UpdateCounter(float newValue, bool fast)
{
    // A count left running would end on its own, older value.
    _tweener.Kill();
    // The count starts from the previous target, not from the number on screen: if 250 interrupts
    // a count from 100 to 200, the new one runs from 200.
    const float last = std::exchange(_currValue, newValue);
    if (fast) {
        _countTxt->SetColor(DefaultColor);
        _countTxt->SetText(fmt::format("{}", newValue));
        return;
    }
    _countTxt->SetColor(newValue > last ? UpColor : DownColor);
    _tweener = TweenValue(*this, last, newValue, CountDuration, [this](float value) {
                   // Fractions round up, so 10.2 is shown as 11.
                   _countTxt->SetNumber(static_cast<std::int64_t>(std::ceil(value)));
               }).OnComplete(this, [this] { _countTxt->SetColor(DefaultColor); });
}

void HudCounter::OnCreated()
{
    // The add button is optional, so a counter without one skips the wiring.
    if (_addBtn) {
        _addBtn->Clicked.Subscribe(this, [this] {
            if (IsActiveAndEnabled()) {
                OnAddClick.Raise(_counterType);
            }
        });
    }
}

TUCKAWAY_COMPONENT(HudCounter);

}  // namespace tuckaway
