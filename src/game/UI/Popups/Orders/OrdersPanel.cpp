/*
 * Keeps the order cards in step with the orders model and turns clicks on them into level starts.
 * OrderAdded and OrderRemoved change the list as they come, while Show refreshes the teaser,
 * tournament, special order and list before it opens the popup. A play click locks the panel, pays
 * in energy unless the order is already started, records the level and raises OnPlayOrderClick.
 * _fromHouse decides where closing leads, and a click that leaves the panel keeps _lockCards set
 * until the next show.
 */
#include "game/UI/Popups/Orders/OrdersPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/scene/Authoring.h"
#include "engine/scene/Pool.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"
#include "game/Configs/CollectableItemsConfig.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Configs/OrdersConfig.h"
#include "game/Configs/PlayerConfigTown.h"
#include "game/Helpers/LocalizationHelper.h"
#include "game/Infrastructure/Analytics/AnalyticsService.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "game/Progression/Orders/OrdersModel.h"
#include "game/Progression/SpecialOrder/SpecialOrderModel.h"
#include "game/Progression/Tournaments/TournamentsModel.h"
#include "game/UI/Popups/Orders/OrderPanelTournamentCard.h"
#include "game/UI/Popups/Orders/SpecialOrderCard.h"

#include <algorithm>

namespace tuckaway {
namespace {

/// Below the greeting, the tournament and the special order.
constexpr int NewOrderPosition = 3;
constexpr int EntriesWithoutScrolling = 3;

}  // namespace

OrdersPanel::OrdersPanel(IPopupAnimatable& popupAnimatable, OrdersModel& ordersModel, GameConfiguration& gameConfig,
                         PlayerInfo& playerInfo, PlayerConfigTown& playerConfig, OrdersConfig& ordersConfig,
                         AnalyticsService& analyticsService, Pool<OrderCard>& orderCardPool,
                         TournamentsModel& tournamentsModel, CollectableItemsConfig& collectableItemsConfig,
                         SpecialOrderModel& specialOrderModel)
    : PopupPanel(popupAnimatable), _ordersModel(ordersModel), _gameConfig(gameConfig), _playerInfo(playerInfo),
      _playerConfig(playerConfig), _ordersConfig(ordersConfig), _analyticsService(analyticsService),
      _orderCardPool(orderCardPool), _tournamentsModel(tournamentsModel),
      _collectableItemsConfig(collectableItemsConfig), _specialOrderModel(specialOrderModel)
{}

void OrdersPanel::Describe(Fields& fields)
{
    PopupPanel::Describe(fields);
    fields("_captionTxt", _captionTxt);
    fields("_ordersTransform", _ordersTransform);
    fields("_closeBtn", _closeBtn);
    fields("_scrollRect", _scrollRect);
    fields("_teaserOrderCard", _teaserOrderCard);
    fields("_specialOrderCard", _specialOrderCard);
    fields("_tournamentCard", _tournamentCard);
    fields("_homeBtnObject", _homeBtnObject);
    fields("_homeBtn", _homeBtn);
    fields("_goToUpgradeBlock", _goToUpgradeBlock);
    fields("_goToUpgradeButton", _goToUpgradeButton);
    fields("_panel", _panel);
}

void OrdersPanel::OnCreated()
{
    PopupPanel::OnCreated();
    _specialOrderCard->PreInit(_specialOrderModel);
    // The two fixed cards share the list with the pooled ones, so RefreshList resets them too.
    _cards = {_teaserOrderCard, _specialOrderCard};

    _teaserOrderCard->OnTeaserClick.Subscribe(this, &OrdersPanel::TeaserOrderCardOnOnTeaserClick);
    _tournamentCard->OnClick.Subscribe(this, &OrdersPanel::TournamentCardOnOnClick);
    _specialOrderCard->OnSpecialOrderPlay.Subscribe(this, &OrdersPanel::SpecialOrderCardOnOnSpecialOrderPlay);
    _closeBtn->Clicked.Subscribe(this, &OrdersPanel::OnCloseBtnClick);
    _homeBtn->Clicked.Subscribe(this, &OrdersPanel::OnHomeBtnClick);
    _goToUpgradeButton->Clicked.Subscribe(this, &OrdersPanel::OnGoToUpgradeBtnClick);
    _ordersModel.OrderAdded.Subscribe(this, &OrdersPanel::AddOrder);
    _ordersModel.OrderRemoved.Subscribe(this, &OrdersPanel::RemoveOrder);
}

void OrdersPanel::OnFirstFrame()
{
    LocalizationHelper::TryLocalize(_captionTxt, "UI/OrdersPanel_Caption");
}

// Picks up the orders that were active before OnCreated subscribed. AddOrder binds an order that
// already has a card to that card again, so a second call makes no duplicates.
void OrdersPanel::Init()
{
    for (const auto& order : _ordersModel.ActiveOrders()) {
        AddOrder(order);
    }
}

void OrdersPanel::AddOrder(const std::shared_ptr<Order>& order)
{
    // The teaser has become a real order. Forgetting its id makes RefreshTeaserCard treat the next
    // teaser as new, even one with this id.
    if (order->GetId() == _currentTeaserId) {
        _currentTeaserId = 0;
    }
    if (const auto shown = std::ranges::find(_cards, order->GetId(), &OrderCard::OrderId); shown != _cards.end()) {
        (*shown)->Init(order, true);  // A new game makes its first order twice, and keeps the second.
        return;
    }
    OrderCard& card = _orderCardPool.Spawn(_ordersTransform.Get());
    card.GetNode().SetLocalScale(1);
    card.Init(order, true);
    // Subscribed once per spawn; RemoveOrder undoes it before the card goes back to the pool,
    // which may hand the same card out again.
    card.OnPlayClick.Subscribe(this, &OrdersPanel::CardOnOnPlayClick);
    _cards.emplace_back(card);
    _goToUpgradeBlock->SetAsLastSibling();
}

void OrdersPanel::RemoveOrder(int orderId)
{
    const auto found = std::ranges::find(_cards, orderId, &OrderCard::OrderId);
    if (found == _cards.end()) {
        return;
    }
    OrderCard& card = **found;
    _cards.erase(found);
    card.OnPlayClick.Unsubscribe(this);
    _orderCardPool.Despawn(card);
}

void OrdersPanel::Show(bool fromHouse)
{
    // Set before Show(), since the refresh reads it to decide on the tournament card.
    _fromHouse = fromHouse;
    _homeBtnObject->SetActive(!fromHouse);
    Show();
}

void OrdersPanel::Show()
{
    RefreshAndShow();
}

// The popup opens last, once the list has been filled, ordered and measured. A newly filled teaser
// costs one frame of waiting before that.
Task<> OrdersPanel::RefreshAndShow()
{
    if (RefreshTeaserCard()) {
        co_await NextFrame();
    }
    RefreshTournamentCard();
    RefreshSpecialOrderCard();
    RefreshList();
    _ordersModel.NeedSave();  // The new labels are used up.
    SetLocked(false);
    PopupPanel::Show();
}

// Returns true only when the card has been filled with a new teaser, which is when RefreshAndShow
// waits a frame. An id of 0 means no teaser, and a repeated id leaves the card as it is.
bool OrdersPanel::RefreshTeaserCard()
{
    const int teaserId = _ordersModel.TeaserOrderId();
    if (teaserId == 0) {
        _teaserOrderCard->GetNode().SetActive(false);
        return false;
    }
    if (std::exchange(_currentTeaserId, teaserId) == teaserId) {
        return false;
    }
    const OrderConfig* config = _ordersConfig.GetOrderConfig(teaserId, 1);
    _teaserOrderCard->GetNode().SetActive(config != nullptr);
    if (!config) {
        return false;
    }
    // This order is built from the config just for the card to show, and is not entered in
    // _ordersModel.
    const OrderSaveData state{.OrderId = teaserId,
                              .Reward = config->RewardsCoins,
                              .LocationId = static_cast<LevelId>(config->LocationId),
                              .CharacterId = config->CharacterId};
    _teaserOrderCard->Init(std::make_shared<Order>(*config, true, state), true);
    return true;
}

void OrdersPanel::RefreshTournamentCard()
{
    // All three conditions must hold; an item missing from the config hides the card as well.
    const bool shown = _tournamentsModel.IsActive() && _tournamentsModel.IsFirstOpened() && _fromHouse;
    const CollectableItemConfig* item =
        shown ? _collectableItemsConfig.GetItem(static_cast<CollectableItemType>(_tournamentsModel.GetItemId()))
              : nullptr;
    if (!item) {
        _tournamentCard->Hide();
        return;
    }
    int count = 0;
    const int step = _tournamentsModel.GetCompleteStepCount(count);
    CurrencyDataType rewardType{};
    const int maxCount = _tournamentsModel.GetNextRewardCount(rewardType);
    _tournamentCard->Show(_tournamentsModel.LastTime(), count, maxCount, item->ItemTypeIcon, item->ItemDefaultIcon,
                          rewardType, step);
}

void OrdersPanel::RefreshSpecialOrderCard()
{
    if (_specialOrderModel.Data().Active) {
        _specialOrderCard->Init(nullptr, true);
        _specialOrderCard->Show();
    } else {
        _specialOrderCard->Hide();
    }
}

void OrdersPanel::RefreshList()
{
    // IsNew has to be asked first, because ClearItemScrollRectPosition uses up the new label;
    // swapped, a card with such a label would no longer move up. New cards share one target index,
    // so the one later in _cards takes that place from the earlier.
    for (const auto& card : _cards) {
        if (card->IsNew()) {
            card->GetNode().SetSiblingIndex(NewOrderPosition);
        }
        card->ClearItemScrollRectPosition();
    }
    _goToUpgradeBlock->SetActive(_ordersModel.ActiveOrders().empty());
    _goToUpgradeBlock->SetAsLastSibling();
    FitPanelToList();

    const int shownFixedCards = _teaserOrderCard->GetNode().IsActive() + _specialOrderCard->GetNode().IsActive() +
                                _tournamentCard->GetNode().IsActive();
    if (shownFixedCards + std::ssize(_cards) > EntriesWithoutScrolling) {
        _scrollRect->SetNormalizedPosition({0, 1});
    }
}

void OrdersPanel::FitPanelToList()
{
    // Cards and the upgrade block may just have been switched or moved, so layouts are rebuilt
    // before sizes are read.
    UiRoot::Current().RebuildLayouts();
    // The frame is the part of the panel outside the list view. With a panel of 1000, a view of
    // 800 and room for 1400, it is 200: contents of 500 give a height of 700, while contents of
    // 1500 would need 1700 and are held to 1400.
    const float frame = _panel->Size().y - _scrollRect->GetNode().Get<RectTransform>().Size().y;
    const float room = _panel->GetNode().Parent()->Get<RectTransform>().Size().y;
    _panel->SetHeight(std::min(_scrollRect->Content()->Size().y + frame, room));
}

void OrdersPanel::SetLocked(bool locked)
{
    _lockCards = locked;
    _closeBtn->SetEnabled(!locked);
    _homeBtn->SetEnabled(!locked);
}

void OrdersPanel::CardOnOnPlayClick(const std::shared_ptr<Order>& order)
{
    // A click on a locked panel, or while an order is in play, is dropped before any energy is
    // taken.
    if (_lockCards || _ordersModel.IsOrderInPlay()) {
        return;
    }
    SetLocked(true);

    int subLevel = order->Sublevel();
    // A started order skips this block, so it is not charged again and keeps its sublevel. For an
    // unstarted one, a sublevel of 0 is replaced by one chosen from the player's level, and any
    // other value is kept.
    if (!order->Started()) {
        if (!PayForStart(std::to_string(order->GetId()))) {
            return;
        }
        if (subLevel == 0) {
            subLevel = _playerConfig.GetSubLocationByLocationLevelId(order->LevelId(), _ordersModel.GetPlayerLevel());
        }
    }

    SendStartAnalytics(*order);
    _playerInfo.SetCurrentGameLevel(order->LevelId(), subLevel, LevelType::Order);
    _ordersModel.SetCurrentOrder(order->GetId());
    _ordersModel.StartOrder(order->GetId(), subLevel);
    _ordersModel.SetOrderInPlay(true, false);
    OnPlayOrderClick.Raise(order->LevelId(), order->Sublevel());
}

void OrdersPanel::SpecialOrderCardOnOnSpecialOrderPlay()
{
    if (_lockCards) {
        return;
    }
    SetLocked(true);

    const SpecialOrderData& data = _specialOrderModel.Data();
    // A started special order does not reach PayForStart, so resuming it costs nothing.
    if (data.Started || PayForStart("special_order")) {
        _playerInfo.SetCurrentGameLevel(data.LevelId, data.Sublevel, LevelType::SpecialOrder);
        _specialOrderModel.StartOrder();
        OnPlayOrderClick.Raise(data.LevelId, data.Sublevel);
    }
}

// Unlimited energy is asked first, and then nothing is taken. On false the shortage has already
// been reported and NoEnoughtCurrency raised, so callers have only to stop.
bool OrdersPanel::PayForStart(const std::string& orderId)
{
    if (_playerInfo.IsUnlimitedEnergy() ||
        _playerInfo.TakeEnergy(static_cast<float>(_gameConfig.EnergySpend()), "startOrder", orderId)) {
        return true;
    }
    _analyticsService.SendMobileEvent("out_of_energy", {{"order_id", orderId}});
    AskToComeBack();
    NoEnoughtCurrency.Raise(CurrencyType::Energy);
    _lockCards = false;
    return false;
}

void OrdersPanel::SendStartAnalytics(const Order& order)
{
    _ordersModel.SendAnalitycs("order_start", order, true, false, true, false);
    _analyticsService.OnLevelStartEvent({{"level_name", order.OrderName()},
                                         {"level_type", "common"},
                                         {"energy_price", _gameConfig.EnergySpend()},
                                         {"client_name", ToString(order.CharacterId())},
                                         {"login_action", "order_card"}});
}

void OrdersPanel::TeaserOrderCardOnOnTeaserClick()
{
    // The close button's state stands in for the lock: SetLocked(true) disables it, so a teaser
    // click during a level start does nothing.
    if (_closeBtn->IsEnabled()) {
        _lockCards = true;
        (_fromHouse ? OnTeaserClick : OnHomeClick).Raise();
    }
}

void OrdersPanel::TournamentCardOnOnClick()
{
    Log::Info("tournament card on click");
    _lockCards = true;
    AskToComeBack();
    OnTournamentClick.Raise();
}

void OrdersPanel::OnCloseBtnClick()
{
    // The lock stays on until the next RefreshAndShow. Opened from the house, the panel asks to be
    // closed; opened elsewhere, closing means going home.
    _lockCards = true;
    (_fromHouse ? OnCloseClick : OnHomeClick).Raise();
}

void OrdersPanel::OnHomeBtnClick()
{
    _lockCards = true;
    OnHomeClick.Raise();
}

void OrdersPanel::OnGoToUpgradeBtnClick()
{
    // Listeners hear of the upgrade before the close or home event that follows.
    OnGoToUpgradeClick.Raise();
    OnCloseBtnClick();
}

void OrdersPanel::AskToComeBack()
{
    if (!_fromHouse) {
        SetWait.Raise();
    }
}

TUCKAWAY_COMPONENT(OrdersPanel);

}  // namespace tuckaway
