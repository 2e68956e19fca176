/*
 * Routes the HUD's counters, settings button and purchase notificators between the panel's owner
 * and the widgets. New values come in through UpdateCounter and UpdateBuyItemNotificators, and
 * presses go out through the panel's own events, which OnCreated wires up, so that listeners
 * needn't know the widgets.
 */
#include "game/UI/Popups/HUD/HudTopPanel.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "game/UI/Debug/CheatDoubleTapBtn.h"
#include "game/UI/Popups/HUD/BuyItemNotificator.h"
#include "game/UI/Popups/HUD/EnergyCounter.h"
#include "game/UI/Popups/HUD/HudXpCounter.h"

namespace tuckaway {

void HudTopPanel::Describe(Fields& fields)
{
    fields("_energyCounter", _energyCounter);
    fields("_coinsCounter", _coinsCounter);
    fields("_gemsCounter", _gemsCounter);
    fields("_settingsBtn", _settingsBtn);
    fields("_xpCounter", _xpCounter);
    fields("_leftItemNotificator", _leftItemNotificator);
    fields("_rightItemNotificator", _rightItemNotificator);
    fields("_coinsCheatButton", _coinsCheatButton);
}

HudCounter& HudTopPanel::Counter(HudCounterType counterType) const
{
    switch (counterType) {
    case HudCounterType::Energy:
        return *_energyCounter;
    case HudCounterType::Coins:
        return *_coinsCounter;
    case HudCounterType::Gems:
        return *_gemsCounter;
    }
    // A value without a case ends here. OnCreated passes each member of the enum through Counter,
    // so adding one without a case throws as soon as the panel is created.
    throw std::out_of_range("counterType");
}

void HudTopPanel::UpdateCounter(HudCounterType counterType, float value, bool fast)
{
    Counter(counterType).UpdateCounter(value, fast);
}

void HudTopPanel::UpdateBuyItemNotificators(bool showLeft, bool leftHasMoney, bool showRight, bool rightHasMoney)
{
    _leftItemNotificator->Init(showLeft, leftHasMoney);
    _rightItemNotificator->Init(showRight, rightHasMoney);
}

void HudTopPanel::OnCreated()
{
    for (const HudCounterType counterType : MembersOf<HudCounterType>()) {
        Counter(counterType).OnAddClick.Forward(this, OnAddCounterClick);
    }
    _settingsBtn->Clicked.Forward(this, OnSettingsClick);
    // Raises the panel's own add event with Coins, so a double tap takes the same way out as the
    // counters' add clicks.
    _coinsCheatButton->OnDoubleTap.Subscribe(this, [this] { OnAddCounterClick.Raise(HudCounterType::Coins); });
    _xpCounter->NeedShowExplainer.Forward(this, NeedShowExplainer);
}

TUCKAWAY_COMPONENT(HudTopPanel);

}  // namespace tuckaway
