/*
 * Runs the game's orders from loading to reward: it restores the queue, opens or converts a game,
 * starts and completes orders, and reports them to analytics. `SetFromSave` has to come before
 * `Init`, which judges by the loaded `_data` whether the player is new or the save is an old one.
 * Completing an order takes it out of the queue, pays for it, refills the queue and only then
 * counts it. Changes to `_data` are followed by `NeedSave`, which asks for a save through
 * `Changed`.
 */
#include "game/Progression/Orders/OrdersModel.h"

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "game/Configs/CharactersConfig.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Configs/InterstitialPolicy.h"
#include "game/Configs/OrdersConfig.h"
#include "game/Configs/PlayerConfigTown.h"
#include "game/Core/NumberRanges.h"
#include "game/Infrastructure/Analytics/AnalyticsService.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "game/Infrastructure/TimeService/TimeService.h"
#include "game/Progression/Tournaments/TournamentsModel.h"

namespace tuckaway {

namespace {

/// An older save that got no further than this, and bought nothing, starts again.
constexpr int MostOrdersOfFreshStart = 2;

}  // namespace

OrdersModel::OrdersModel(OrdersConfig& ordersConfig, PlayerInfo& playerInfo, CharactersConfig& charactersConfig,
                         PlayerConfigTown& playerConfigTown, GameConfiguration& gameConfiguration,
                         AnalyticsService& analytics, TimeService& timeService, TournamentsModel& tournamentsModel,
                         RoomModel& roomModel, BuildingsConfig& buildingsConfig)
    : _ordersConfig(ordersConfig), _playerInfo(playerInfo), _charactersConfig(charactersConfig),
      _playerConfigTown(playerConfigTown), _gameConfiguration(gameConfiguration), _analytics(analytics),
      _timeService(timeService), _tournamentsModel(tournamentsModel),
      _migrator(ordersConfig, roomModel, playerInfo, buildingsConfig, playerConfigTown, gameConfiguration)
{
    // The opening order is played without being started.
    _data.StartedLevelsCount = 1;
    // This is the state of a new player; `SetFromSave` replaces all of `_data`, this set included.
    _data.AvailableCharacters = {FirstCharacter()};
    _playerInfo.PlayerLevelChanged.Subscribe(this, &OrdersModel::OnPlayerLevelChanged);
}

void OrdersModel::Init()
{
    if (_initialized) {
        return;
    }
    if (IsFirstEnter()) {
        if (!_gameConfiguration.ShowFirstTutorialLevel()) {
            // The skipped order counts at the current level too, a number that `CheckTeaserId`
            // reads.
            _data.CompletedLevelsCountOnCurrentLevel = 1;
        }
        OpenWithFirstOrder();
        NeedSave();
    }
    _playerInfo.CheckIndependencyPlayerLevel(CompletedCount(), true);
    // The flag is saved with the progress, so a save goes through the conversion once.
    if (!_data.MigratedToNewMeta) {
        ConvertOldSave();
    }
    // Comes after the conversion, which may already have filled both lists. It also helps a save
    // whose orders were all dropped while loading.
    MendLostProgress();

    Log::Info("ORDER MODEL BEFORE CHECK TEASER {}", CompletedCount());
    // A refill works out the teaser as well, but a sound save may come this far without one.
    CheckTeaserId();
    _tournamentsModel.Init();

    Log::Info("COMPLETE {}", CompletedCount());
    // Set before the event, so that a subscriber who calls `Init` again gets an immediate return.
    _initialized = true;
    OnInitialized.Raise();
}

void OrdersModel::OpenWithFirstOrder()
{
    // Without the tutorial's level, order 1 counts as done.
    _data.CompletedLevelsCount = _gameConfiguration.ShowFirstTutorialLevel() ? 0 : 1;
    // With the tutorial's level nothing is completed and order 1 opens; without it one order is
    // completed and order 2 opens.
    const int first = _data.CompletedLevelsCount + 1;
    ActivateOrder(first);
    SetCurrentOrder(first);
}

void OrdersModel::ConvertOldSave()
{
    // There are three outcomes. A save with room purchases is converted; one without them and with
    // at most 2 completed orders starts again; one without them but with 3 or more keeps its level
    // and its orders, and just has its queue refilled.
    if (_migrator.Migrate()) {
        const MigrationData& migration = _migrator.GetData();
        _data.AvailableCharacters = migration.CharacterIds;
        _playerInfo.Migrate(migration.NewLevel, migration.NewXP);
        _data.MigratedDailyUnlocked = migration.DailyUnlocked;
        _data.MigratedQuestsUnlocked = migration.QuestsUnlocked;
    } else if (CompletedCount() <= MostOrdersOfFreshStart) {
        StartAfresh();
    }
    Log::Info("MIGRATED {} {} {} {}", _data.MigratedDailyUnlocked, _data.MigratedQuestsUnlocked, GetPlayerLevel(),
              _playerInfo.XP());
    // Comes after the level is settled, as the orders are picked by level. The 0 means that no
    // character's order jumps the queue.
    TryActivateNextOrders(0);
    _data.MigratedToNewMeta = true;
    NeedSave();
}

void OrdersModel::StartAfresh()
{
    _data.AvailableCharacters = {FirstCharacter()};
    _playerInfo.Migrate(0, 0);
    // `ActivateOrder` does not look for orders already there, so the old ones would stay in the
    // queue beside the opening one.
    _data.ActiveOrders.clear();
    if (!_gameConfiguration.ShowFirstTutorialLevel()) {
        _data.CompletedLevelsCountOnCurrentLevel = 0;
    }
    OpenWithFirstOrder();
}

/// Only completing an order or building for somebody moves the game on, so a save must not be left with neither.
void OrdersModel::MendLostProgress()
{
    if (_data.AvailableCharacters.empty()) {
        _data.AvailableCharacters = OrderedSet(_ordersConfig.GetAvailableCharacterIds(GetPlayerLevel()));
        NeedSave();
    }
    if (_data.ActiveOrders.empty()) {
        TryActivateNextOrders(0);
        NeedSave();
    }
}

CharacterId OrdersModel::FirstCharacter() const
{
    return static_cast<CharacterId>(_playerConfigTown.GetAvailableCharacterId(0));
}

int OrdersModel::GetPlayerLevel() const
{
    return _playerInfo.CurrentPlayerLevel();
}

std::shared_ptr<Order> OrdersModel::FirstOrder() const
{
    // The queue is in order of creation, and a newcomer's order may have jumped it, so its front
    // need not have the lowest id.
    const auto first = std::ranges::min_element(_data.ActiveOrders, {}, &Order::GetId);
    return first == _data.ActiveOrders.end() ? nullptr : *first;
}

std::shared_ptr<Order> OrdersModel::FindOrder(int orderId) const
{
    const auto found = std::ranges::find(_data.ActiveOrders, orderId, &Order::GetId);
    return found == _data.ActiveOrders.end() ? nullptr : *found;
}

void OrdersModel::SetCurrentOrder(int orderId)
{
    Log::Info("SET CURRENT ORDER {}", orderId);
    _data.CurrentOrderId = orderId;
}

void OrdersModel::StartOrder(int orderId, int sublocation)
{
    const std::shared_ptr<Order> order = FindOrder(orderId);
    // Has to be asked before `Order::StartOrder` below, which marks the order as started; after it
    // no start would count as the first. Entering a started order again leaves the count alone,
    // but still sets the clock for the new visit.
    if (order && !order->Started()) {
        AddToCount(_data.StartedLevelsCount, 1);
        OrderStarted.Raise(_data.StartedLevelsCount);
    }
    if (InterstitialPolicy(_gameConfiguration).Allows(InterstitialTiming::BeforeLevel, CompletedCount())) {
        _playerInfo.SetCanTryInterstitalAds(true);
    }
    if (order) {
        order->StartOrder(sublocation, _timeService.UtcNow());
    }
    NeedSave();
}

void OrdersModel::SetOrderInPlay(bool inPlay, bool sendAnalitycs)
{
    // The flag changes even when there is no current order to close.
    _isOrderInPlay = inPlay;
    const std::shared_ptr<Order> order = CurrentOrder();
    if (!order) {
        return;
    }
    if (!inPlay) {
        order->CloseOrder(_timeService.UtcNow());
    }
    if (sendAnalitycs) {
        SendAnalitycs("order_exit", *order);
        SendLevelFinish(*order, "leave");
    }
}

void OrdersModel::CompleteOrder()
{
    // Ends the visit first, so that its seconds are in the time that `order_complete` sends. The
    // exit events are left out, as the order is reported as won.
    SetOrderInPlay(false, false);
    try {
        if (!CurrentOrder()) {
            throw std::logic_error(fmt::format("The current order, {}, is not in the queue", _data.CurrentOrderId));
        }
        CompleteOrder(_data.CurrentOrderId);
    } catch (const std::exception& error) {
        // Logs the state as it was when the completion failed, which may be halfway through. The
        // exception then goes on to the caller.
        Log::Error("{}", WriteJson(ToValue(GetSaveData())));
        Log::Error("{}", error.what());
        throw;
    }
}

void OrdersModel::CompleteOrder(int orderId)
{
    // This pointer keeps the order alive after it has left the queue, for the events and the
    // reward below.
    const std::shared_ptr<Order> order = FindOrder(orderId);
    if (!order) {
        return;
    }
    // Has to come before the refill: the order would still take up a place, and its character
    // could not get another one.
    std::erase(_data.ActiveOrders, order);
    _playerInfo.AddCoins(order->Reward(), "order_done", std::to_string(orderId));
    OrderRemoved.Raise(orderId);

    // The completion is not counted yet, so the fifth completed order is sent with a `sequence` of
    // 4.
    SendAnalitycs("order_complete", *order, /*addProceed=*/false, /*addCompleteTime=*/true);
    SendLevelFinish(*order, "win");
    _lastCompletionTime = _timeService.UtcNow();

    const int levelByOrders = _playerInfo.CheckIndependencyPlayerLevel(CompletedCount(), false);
    // When the count of orders has got further than the player's own level, the character of that
    // level comes now. With an own level of 3 and 4 by orders, 4 is passed on; with 4 and 4 it is
    // 0, a plain refill.
    TryActivateNextOrders(GetPlayerLevel() < levelByOrders ? levelByOrders : 0);

    // Counted after the refill, so the teaser check inside it still sees the number without this
    // order.
    AddToCount(_data.CompletedLevelsCount, 1);
    AddToCount(_data.CompletedLevelsCountOnCurrentLevel, 1);
    Log::Info("COMPL {}", CompletedCount());
    OrderCompleted.Raise(orderId, order->CharacterId());
    NeedSave();
    _analytics.AddCounter(AnalyticsSaveDataType::OrdersCompleteCount);
}

void OrdersModel::SendAnalitycs(const std::string& eventId, const Order& order, bool addProceed, bool addCompleteTime,
                                bool addStartTime, bool addPlayerLevel)
{
    AnalyticsParameters parameters{{"order_id", order.GetId()},
                                   {"unique", order.Unique()},
                                   {"reward", order.Reward()},
                                   {"pers_id", static_cast<int>(order.CharacterId())},
                                   {"location_id", order.LocationString()},
                                   {"sequence", CompletedCount()}};
    if (addProceed) {
        parameters.Set("proceed", order.Started());
    }
    if (addCompleteTime) {
        parameters.Set("time", order.GetCompleteTime());
    }
    if (addStartTime) {
        // The time of the last completion is not saved, so -1 is sent until an order is completed
        // in this run.
        const double seconds = _lastCompletionTime ? (_timeService.UtcNow() - *_lastCompletionTime).TotalSeconds() : -1;
        parameters.Set("launch_time", static_cast<std::int64_t>(seconds));
    }
    if (addPlayerLevel) {
        parameters.Set("level", GetPlayerLevel());
    }
    _analytics.SendMobileEvent(eventId, std::move(parameters));
}

void OrdersModel::SendLevelFinish(const Order& order, const std::string& result)
{
    _analytics.OnLevelFinishEvent({{"level_name", order.OrderName()},
                                   {"level_type", "common"},
                                   {"soft_reward", order.Reward()},
                                   {"result", result}});
}

void OrdersModel::SetFromSave(const OrdersSaveData& saveData)
{
    // Takes over the progress with an empty queue; the orders are then rebuilt one by one, and
    // each raises `OrderAdded`.
    _data = {saveData, {}};
    for (const OrderSaveData& saved : saveData.Orders) {
        // Asks for the table's plain amounts, with a multiplier of 1: a saved order brings its own
        // counts.
        const OrderConfig* config = _ordersConfig.GetOrderConfig(saved.OrderId, 1);
        if (!config) {
            continue;
        }
        if (IsPlayable(saved, *config)) {
            CreateOrder(*config, false, saved);
        } else {
            Log::Error("Saved order {} names an item or a sub-level that does not exist", saved.OrderId);
        }
    }
}

bool OrdersModel::IsPlayable(const OrderSaveData& saved, const OrderConfig& config) const
{
    // The same fallback as in the constructor of `Order`, so the items are checked against the
    // character the order will really have.
    const CharacterId character = saved.CharacterId == CharacterId::Hero ? config.CharacterId : saved.CharacterId;
    const int itemsCount = _charactersConfig.GetCharacterItemsCount(character);
    // Item ids start at 1: for a character with 30 items, 1 and 30 exist, while 0 and 31 do not.
    const auto exists = [=](const OrderItemsSaveData& item) { return item.ItemId >= 1 && item.ItemId <= itemsCount; };
    const LevelId location =
        saved.LocationId == LevelId::None ? static_cast<LevelId>(config.LocationId) : saved.LocationId;
    // An order without saved items passes and gets its requests from the configuration. The
    // sub-level is checked only for a started order, as the first start sets it anew.
    return std::ranges::all_of(saved.Items, exists) &&
           (!saved.Started || saved.Sublevel <= _playerConfigTown.GetSubLocationMaxByLocationLevelId(location));
}

OrdersSaveData OrdersModel::GetSaveData() const
{
    // Copies just the progress part of `_data`. Each order writes itself out, because its live
    // counts are kept in its requests.
    OrdersSaveData saveData{_data, {}};
    for (const auto& order : _data.ActiveOrders) {
        saveData.Orders.push_back(order->GetSaveData());
    }
    return saveData;
}

}  // namespace tuckaway
