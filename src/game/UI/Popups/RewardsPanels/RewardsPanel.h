#pragma once

#include "game/Core/CharacterId.h"
#include "game/UI/Framework/PopupPanel.h"
#include "game/UI/Popups/RewardsPanels/DoubleRewardOffer.h"

#include <memory>

namespace tuckaway {

class Button;
class CanvasGroup;
class CharactersCard;
class GameConfiguration;
class Order;
class PlayerInfo;
class SpecialOrderConfig;
class SpecialOrderModel;
class Text;
class Tutorial;

/// The end of a won order. The models pay the coins that it shows; it only pays the second lot, with a hint, for an
/// advert. It does not hide itself.
class RewardsPanel final : public PopupPanel {
public:
    RewardsPanel(IPopupAnimatable& popupAnimatable, GameConfiguration& gameConfig, IAdsSystem& adsSystem,
                 PlayerInfo& playerInfo, AnalyticsService& analyticsService, SpecialOrderModel& specialOrderModel,
                 SpecialOrderConfig& specialOrderConfig, Tutorial& tutorial);

    void Describe(Fields& fields) override;

    void Init(const std::shared_ptr<Order>& order, bool isConnect);
    void InitSpecialOrder(bool isConnect);

    /// Once for each result.
    Event<> OnClose;

private:
    void OnCreated() override;

    void ShowResult(int orderId, int reward, CharacterId characterId, bool mayDouble);
    void ShowCoins(int count);
    void SetButtonsEnabled(bool enabled);
    void OnNoThanksClick();
    Task<> OnGetRewardsClick();
    Task<> PayAgain();
    void ReportSecondLessonOrder();

    const GameConfiguration& _gameConfig;
    PlayerInfo& _playerInfo;
    const SpecialOrderModel& _specialOrderModel;
    const SpecialOrderConfig& _specialOrderConfig;
    Tutorial& _tutorial;
    DoubleRewardOffer _offer;

    Ref<Button> _noThanksBtn;
    /// On `_nothanks`.
    Ref<CanvasGroup> _noThanksBtnCanvasGroup;
    Ref<Button> _getRewardsBtn;
    Ref<Button> _simpleBtn;
    Ref<Text> _energyCountTxt;
    Ref<Text> _coinsCountTxt;
    Ref<Text> _gemsCountTxt;
    Ref<CharactersCard> _charactersCard;
    Ref<Node> _simple;
    Ref<Node> _double;
    Ref<Node> _nothanks;
    /// Takes the place of the buttons once the advert has paid.
    Ref<Node> _doubled;

    int _currReward = 0;
    int _currOrderId = 0;
    Task<> _noThanksDelay;
};

}  // namespace tuckaway
