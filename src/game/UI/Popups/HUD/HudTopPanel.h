/*
 * Gives its owner one place to update the HUD's counters and to hear their clicks. Counters are
 * reached by HudCounterType or, for XP, by a separate accessor.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace tuckaway {

class Button;
class BuyItemNotificator;
class CheatDoubleTapBtn;
class EnergyCounter;
class HudCounter;
class HudXpCounter;

// Only declared here, so code that names one of its values needs the enum's definition as well.
enum class HudCounterType;

/// The HUD's counters and its settings button.
class HudTopPanel final : public Component {
public:
    void Describe(Fields& fields) override;

    // Throws std::out_of_range for a value that has no counter.
    HudCounter& Counter(HudCounterType counterType) const;
    HudXpCounter& XpCounter() const { return *_xpCounter; }
    void UpdateCounter(HudCounterType counterType, float value, bool fast);
    void UpdateBuyItemNotificators(bool showLeft, bool leftHasMoney, bool showRight, bool rightHasMoney);

    Event<HudCounterType> OnAddCounterClick;
    Event<> OnSettingsClick;
    Event<> NeedShowExplainer;

private:
    void OnCreated() override;

    Ref<EnergyCounter> _energyCounter;
    Ref<HudCounter> _coinsCounter;
    Ref<HudCounter> _gemsCounter;
    Ref<Button> _settingsBtn;
    Ref<HudXpCounter> _xpCounter;
    Ref<BuyItemNotificator> _leftItemNotificator;
    Ref<BuyItemNotificator> _rightItemNotificator;
    Ref<CheatDoubleTapBtn> _coinsCheatButton;
};

}  // namespace tuckaway
