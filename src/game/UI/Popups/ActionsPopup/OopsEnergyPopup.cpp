/*
 * Fills in the energy offers and keeps the countdown current. Show writes the title, the offers
 * and the timer before it opens the popup, so no old figures appear. After that Update refreshes
 * the timer, while the offers change only when UpdateCounter is called, as ActionsPanel does after
 * a reward or a purchase. The buttons merely raise events; paying and granting happen in the host.
 */
#include "game/UI/Popups/ActionsPopup/OopsEnergyPopup.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "game/UI/Widgets/Figures.h"

namespace tuckaway {

OopsEnergyPopup::OopsEnergyPopup(IPopupAnimatable& popupAnimatable, PlayerInfo& playerInfo,
                                 GameConfiguration& gameConfig)
    : ActionPopup(popupAnimatable), _playerInfo(playerInfo), _gameConfig(gameConfig)
{}

void OopsEnergyPopup::Describe(Fields& fields)
{
    fields("_closeBtn", _closeBtn);
    fields("_adsBtn", _adsBtn);
    fields("_buyBtn", _buyBtn);
    fields("_buyCountTxt", _buyCountTxt);
    fields.Optional("_energyAdsCountTxt", _energyAdsCountTxt);
    fields("_energyRefillCountTxt", _energyRefillCountTxt);
    fields("_energyCountTxt", _energyCountTxt);
    fields("_energyTimeTxt", _energyTimeTxt);
    fields("_energyTimeObject", _energyTimeObject);
    fields("_titleTxt", _titleTxt);
}

void OopsEnergyPopup::Show(bool fromShop)
{
    _titleTxt->SetKey(fromShop ? "UI/ActionsPanel_BuyEnergy_Caption" : "UI/ActionsPanel_BuyEnergy_CaptionNoMore");
    UpdateCounter();
    UpdateTimers();
    Open();
}

void OopsEnergyPopup::UpdateCounter()
{
    _buyCountTxt->SetNumber(_playerInfo.GetEnergyPrice());
    _energyRefillCountTxt->SetNumber(_gameConfig.EnergyMaxValue());
    // This label is optional in Describe, so it may be unset.
    if (_energyAdsCountTxt) {
        _energyAdsCountTxt->SetNumber(_gameConfig.EnergyReward());
    }
}

void OopsEnergyPopup::OnCreated()
{
    _closeBtn->Clicked.Forward(this, OnClose);
    _adsBtn->Clicked.Forward(this, OnAds);
    _buyBtn->Clicked.Forward(this, OnBuy);
}

void OopsEnergyPopup::UpdateTimers()
{
    const int energy = PlayerInfo::WholeEnergy(_playerInfo.Energy());
    const int cap = _gameConfig.EnergyMaxValue();
    _energyCountTxt->SetText(FractionText(energy, cap));
    // The countdown shows only below the cap. With a cap of 30, energy 29 shows it, while 30 or a
    // bought surplus such as 45 hides it and the time is not asked for.
    _energyTimeObject->SetActive(energy < cap);
    if (energy < cap) {
        _energyTimeTxt->SetText(MinutesAndSecondsText(_playerInfo.SecondsToNextEnergy()));
    }
}

TUCKAWAY_COMPONENT(OopsEnergyPopup);

}  // namespace tuckaway
