#pragma once

#include "game/UI/Popups/ActionsPopup/ActionPopup.h"

namespace tuckaway {

class Button;
class GameConfiguration;
class PlayerInfo;
class Text;

/// Offers energy for an advert or for gems, under the countdown to the next point.
class OopsEnergyPopup final : public ActionPopup {
public:
    OopsEnergyPopup(IPopupAnimatable& popupAnimatable, PlayerInfo& playerInfo, GameConfiguration& gameConfig);

    void Describe(Fields& fields) override;

    void Show(bool fromShop);
    /// Writes the two offers anew.
    void UpdateCounter();

    Event<> OnAds;
    Event<> OnBuy;

private:
    void OnCreated() override;
    void Update() override { UpdateTimers(); }
    void UpdateTimers();

    PlayerInfo& _playerInfo;
    const GameConfiguration& _gameConfig;

    Ref<Button> _closeBtn;
    Ref<Button> _adsBtn;
    Ref<Button> _buyBtn;
    Ref<Text> _buyCountTxt;
    Ref<Text> _energyAdsCountTxt;
    Ref<Text> _energyRefillCountTxt;
    Ref<Text> _energyCountTxt;
    Ref<Text> _energyTimeTxt;
    Ref<Node> _energyTimeObject;
    Ref<Text> _titleTxt;
};

}  // namespace tuckaway
