/*
 * Shows the coins of a won order and settles whether they are paid a second time. Both Init
 * methods end in ShowResult, which fills the popup, keeps the order id and reward for the
 * handlers, and arms the offer. A refusal closes at once. An acceptance waits for the advert and
 * closes through Earned, through Missed, or directly when no advert starts.
 */
#include "game/UI/Popups/RewardsPanels/RewardsPanel.h"

#include "engine/core/Waits.h"
#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Configs/SpecialOrderConfig.h"
#include "game/Core/OrderIds.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "game/Progression/Orders/Order.h"
#include "game/Progression/SpecialOrder/SpecialOrderModel.h"
#include "game/Progression/Tutorial/Tutorial.h"
#include "game/UI/Popups/RewardsPanels/FadeInLater.h"
#include "game/UI/Widgets/CharactersCard.h"

namespace tuckaway {
RewardsPanel::RewardsPanel(IPopupAnimatable& popupAnimatable, GameConfiguration& gameConfig, IAdsSystem& adsSystem,
                           PlayerInfo& playerInfo, AnalyticsService& analyticsService,
                           SpecialOrderModel& specialOrderModel, SpecialOrderConfig& specialOrderConfig,
                           Tutorial& tutorial)
    : PopupPanel(popupAnimatable), _gameConfig(gameConfig), _playerInfo(playerInfo),
      _specialOrderModel(specialOrderModel), _specialOrderConfig(specialOrderConfig), _tutorial(tutorial),
      _offer(adsSystem, AdsType::OrderDoubleReward, analyticsService, "double_reward_order")
{}

void RewardsPanel::Describe(Fields& fields)
{
    PopupPanel::Describe(fields);
    fields("_noThanksBtn", _noThanksBtn);
    fields("_noThanksBtnCanvasGroup", _noThanksBtnCanvasGroup);
    fields("_getRewardsBtn", _getRewardsBtn);
    fields("_simpleBtn", _simpleBtn);
    fields("_energyCountTxt", _energyCountTxt);
    fields("_coinsCountTxt", _coinsCountTxt);
    fields("_gemsCountTxt", _gemsCountTxt);
    fields("_charactersCard", _charactersCard);
    fields("_simple", _simple);
    fields("_double", _double);
    fields("_nothanks", _nothanks);
    fields("_doubled", _doubled);
}

void RewardsPanel::OnCreated()
{
    PopupPanel::OnCreated();
    _noThanksBtn->Clicked.Subscribe(this, &RewardsPanel::OnNoThanksClick);
    _simpleBtn->Clicked.Subscribe(this, &RewardsPanel::OnNoThanksClick);
    _getRewardsBtn->Clicked.Subscribe(this, &RewardsPanel::OnGetRewardsClick);
    // A watched advert leads to PayAgain, which closes the popup itself after its delays; a missed
    // one closes it straight away.
    _offer.Earned.Subscribe(this, &RewardsPanel::PayAgain);
    _offer.Missed.Forward(this, OnClose);
}

void RewardsPanel::Init(const std::shared_ptr<Order>& order, bool isConnect)
{
    // The id must be above the threshold: with a threshold of 5, order 5 gets no offer and order 6
    // may get one.
    ShowResult(order->GetId(), order->Reward(), order->CharacterId(),
               isConnect && order->GetId() > _gameConfig.ShowOrderDoubleRewardFrom());
}

void RewardsPanel::InitSpecialOrder(bool isConnect)
{
    ShowResult(OrderIds::Special, _specialOrderModel.Data().Reward, CharacterId::Mayor,
               isConnect && _specialOrderConfig.GetConfig().GiveDoubleReward);
}

void RewardsPanel::ShowResult(int orderId, int reward, CharacterId characterId, bool mayDouble)
{
    _currOrderId = orderId;
    _currReward = reward;
    _energyCountTxt->SetText("+0");
    _gemsCountTxt->SetText("+0");
    ShowCoins(reward);
    _charactersCard->SetCharacter(characterId);

    // The caller's conditions and the global switch must both hold. The result picks the single
    // plain button or the pair with the advert.
    const bool offered = mayDouble && _gameConfig.ShowDoubleOrderAds();
    _offer.Reset(offered, {{"order_id", orderId}, {"price", reward}});
    _simple->SetActive(!offered);
    _double->SetActive(offered);
    _doubled->SetActive(false);
    _nothanks->SetActive(false);
    SetButtonsEnabled(true);

    // A delay left over from the previous result would otherwise switch _nothanks on in a popup
    // that may have no offer.
    _noThanksDelay.Cancel();
    if (offered) {
        _noThanksDelay = FadeInLater(*_noThanksBtnCanvasGroup, _gameConfig.NoThanksDelay());
    }
}

void RewardsPanel::ShowCoins(int count)
{
    _coinsCountTxt->SetText(fmt::format("x{}", count));
}

// Handlers switch all three buttons off first, so that a second press cannot pay or close twice;
// ShowResult switches them on again.
void RewardsPanel::SetButtonsEnabled(bool enabled)
{
    for (const auto& button : {_noThanksBtn, _simpleBtn, _getRewardsBtn}) {
        button->SetEnabled(enabled);
    }
}

// Serves the refusal and the plain button alike. Without an offer the report sends nothing,
// because Reset left it disarmed.
void RewardsPanel::OnNoThanksClick()
{
    SetButtonsEnabled(false);
    _offer.ReportDecision(false);
    ReportSecondLessonOrder();
    if (_currOrderId == OrderIds::FirstOrder) {
        _tutorial.SendAnalyticsStadyComplete("step_5_first_order_reward");
    }
    OnClose.Raise();
}

Task<> RewardsPanel::OnGetRewardsClick()
{
    SetButtonsEnabled(false);
    _double->SetActive(false);
    _nothanks->SetActive(false);
    // Without this the delay could run out during the advert and bring back the node that was just
    // hidden.
    _noThanksDelay.Cancel();

    const bool started = co_await _offer.ShowAds();
    ReportSecondLessonOrder();
    // Neither Earned nor Missed follows when no advert was started, so the popup has to be closed
    // here.
    if (!started) {
        OnClose.Raise();
    }
    _offer.ReportDecision(true);
}

// Adds one more reward, while the text shows the sum of both: for a reward of 50 it adds 50 coins
// and shows x100. The popup stays for three seconds in all, with the particles after the first.
Task<> RewardsPanel::PayAgain()
{
    _playerInfo.AddCoins(_currReward, "order_double_reward", std::to_string(_currOrderId));
    _playerInfo.AddBooster(BoosterType::Hint, 1, "order_double_reward");
    ShowCoins(2 * _currReward);
    _doubled->SetActive(true);
    co_await Delay(1);
    PlayParticles();
    co_await Delay(2);
    OnClose.Raise();
}

void RewardsPanel::ReportSecondLessonOrder()
{
    if (_currOrderId == OrderIds::SecondOrder) {
        _tutorial.SendAnalyticsStadyComplete("step_13_second_order_reward");
    }
}

TUCKAWAY_COMPONENT(RewardsPanel);

}  // namespace tuckaway
