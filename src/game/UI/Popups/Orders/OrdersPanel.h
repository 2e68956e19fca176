#pragma once

#include "engine/core/Event.h"
#include "game/Core/CurrencyType.h"
#include "game/Core/LevelId.h"
#include "game/UI/Framework/PopupPanel.h"

#include <memory>

namespace tuckaway {

class AnalyticsService;
class Button;
class CollectableItemsConfig;
class GameConfiguration;
class Order;
class OrderCard;
class OrderPanelTournamentCard;
class OrdersConfig;
class OrdersModel;
class PlayerConfigTown;
class PlayerInfo;
class RectTransform;
class ScrollView;
class SpecialOrderCard;
class SpecialOrderModel;
class Text;
class TournamentsModel;
template <class T>
class Pool;

/// The road into a level: a card for each order, and playing one pays its energy and starts it.
///
/// It is opened "from a house", which is in the town, or over a finished level, where closing it means going home. It
/// takes one action to a showing, and never hides itself.
class OrdersPanel final : public PopupPanel {
public:
    OrdersPanel(IPopupAnimatable& popupAnimatable, OrdersModel& ordersModel, GameConfiguration& gameConfig,
                PlayerInfo& playerInfo, PlayerConfigTown& playerConfig, OrdersConfig& ordersConfig,
                AnalyticsService& analyticsService, Pool<OrderCard>& orderCardPool, TournamentsModel& tournamentsModel,
                CollectableItemsConfig& collectableItemsConfig, SpecialOrderModel& specialOrderModel);

    void Describe(Fields& fields) override;

    /// Makes cards for the orders that are queued already.
    void Init();
    void Show(bool fromHouse);
    void Show() override;

    /// With the location and the sub-level, once the order is started.
    Event<LevelId, int> OnPlayOrderClick;
    Event<> OnCloseClick;
    Event<> OnHomeClick;
    /// The way to the town follows, as for the close button.
    Event<> OnGoToUpgradeClick;
    Event<> OnTeaserClick;
    Event<> OnTournamentClick;
    /// It gives way to another screen over a finished level, and has to come back after that.
    Event<> SetWait;
    Event<CurrencyType> NoEnoughtCurrency;

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    void AddOrder(const std::shared_ptr<Order>& order);
    void RemoveOrder(int orderId);

    Task<> RefreshAndShow();
    /// True when it was filled anew.
    bool RefreshTeaserCard();
    void RefreshTournamentCard();
    void RefreshSpecialOrderCard();
    void RefreshList();
    void FitPanelToList();
    void SetLocked(bool locked);

    void CardOnOnPlayClick(const std::shared_ptr<Order>& order);
    void SpecialOrderCardOnOnSpecialOrderPlay();
    /// When the energy is short, says so and lets the cards be tapped again.
    bool PayForStart(const std::string& orderId);
    void SendStartAnalytics(const Order& order);

    void TeaserOrderCardOnOnTeaserClick();
    void TournamentCardOnOnClick();
    void OnCloseBtnClick();
    void OnHomeBtnClick();
    void OnGoToUpgradeBtnClick();
    void AskToComeBack();

    OrdersModel& _ordersModel;
    const GameConfiguration& _gameConfig;
    PlayerInfo& _playerInfo;
    const PlayerConfigTown& _playerConfig;
    OrdersConfig& _ordersConfig;
    AnalyticsService& _analyticsService;
    Pool<OrderCard>& _orderCardPool;
    const TournamentsModel& _tournamentsModel;
    const CollectableItemsConfig& _collectableItemsConfig;
    SpecialOrderModel& _specialOrderModel;

    Ref<Text> _captionTxt;
    Ref<Node> _ordersTransform;
    Ref<Button> _closeBtn;
    Ref<ScrollView> _scrollRect;
    Ref<OrderCard> _teaserOrderCard;
    Ref<SpecialOrderCard> _specialOrderCard;
    Ref<OrderPanelTournamentCard> _tournamentCard;
    Ref<Node> _homeBtnObject;
    Ref<Button> _homeBtn;
    Ref<Node> _goToUpgradeBlock;
    Ref<Button> _goToUpgradeButton;
    /// As high as its list, within its parent.
    Ref<RectTransform> _panel;

    /// The teaser's, the special order's, then one for each order.
    std::vector<Ref<OrderCard>> _cards;
    int _currentTeaserId = 0;
    bool _fromHouse = false;
    bool _lockCards = false;
};

}  // namespace tuckaway
