#pragma once

#include "engine/core/Event.h"
#include "game/Progression/Orders/Migrator.h"
#include "game/Progression/Orders/Order.h"

#include <memory>

namespace tuckaway {

class AnalyticsService;
class CharactersConfig;
class TimeService;
class TournamentsModel;

struct OrdersModelData : OrdersProgress {
    /// In the order they were created.
    std::vector<std::shared_ptr<Order>> ActiveOrders;
};

/// The queue of the characters' orders: the unique ones in the order of their ids, one to a character, and repeatable
/// ones with random items to fill it up. It also knows who has moved into the town.
///
/// The other models start when this one raises `OnInitialized`.
class OrdersModel final : public Object {
public:
    OrdersModel(OrdersConfig& ordersConfig, PlayerInfo& playerInfo, CharactersConfig& charactersConfig,
                PlayerConfigTown& playerConfigTown, GameConfiguration& gameConfiguration, AnalyticsService& analytics,
                TimeService& timeService, TournamentsModel& tournamentsModel, RoomModel& roomModel,
                BuildingsConfig& buildingsConfig);

    /// Call it after the save has loaded. Only the first call does anything.
    void Init();
    /// True for a new player, until `Init`.
    bool IsFirstEnter() const { return _data.ActiveOrders.empty() && _data.CompletedLevelsCount == 0; }

    const std::vector<std::shared_ptr<Order>>& ActiveOrders() const { return _data.ActiveOrders; }
    int ActiveOrdersCount() const { return static_cast<int>(_data.ActiveOrders.size()); }
    int CompletedCount() const { return _data.CompletedLevelsCount; }
    /// The first order of the next character to come, once that is near; otherwise 0.
    int TeaserOrderId() const { return _data.TeaserOrderId; }
    int GetPlayerLevel() const;
    /// The model's own set, to which the diary adds. It is the same object for the whole run.
    OrderedSet<CharacterId>& GetAvailableCharacters() { return _data.AvailableCharacters; }
    const OrderedSet<CharacterId>& GetAvailableCharacters() const { return _data.AvailableCharacters; }

    /// These three answer null when the queue has no such order. The first is the one with the lowest id.
    std::shared_ptr<Order> FirstOrder() const;
    std::shared_ptr<Order> CurrentOrder() const { return FindOrder(_data.CurrentOrderId); }
    std::shared_ptr<Order> FindOrder(int orderId) const;

    int CurrentOrderId() const { return _data.CurrentOrderId; }
    void SetCurrentOrder(int orderId);
    /// The caller has taken the energy.
    void StartOrder(int orderId, int sublocation);
    bool IsOrderInPlay() const { return _isOrderInPlay; }
    void SetIsOrderInPlay(bool inPlay) { _isOrderInPlay = inPlay; }
    /// Also ends the current order's visit when `inPlay` is false.
    void SetOrderInPlay(bool inPlay, bool sendAnalitycs);
    /// Completes the current order. Throws when that is not in the queue.
    void CompleteOrder();
    /// Pays for the order, and refills the queue.
    void CompleteOrder(int orderId);

    void SendAnalitycs(const std::string& eventId, const Order& order, bool addProceed = false,
                       bool addCompleteTime = false, bool addStartTime = false, bool addPlayerLevel = false);

    /// Whether an old save's level had opened the feature, which is then owned.
    bool MigratedQuestsUnlocked() const { return _data.MigratedQuestsUnlocked; }
    bool MigratedDailyUnlocked() const { return _data.MigratedDailyUnlocked; }
    /// Nothing unless an old save was converted in this run.
    const std::optional<std::vector<MigrationBuildingData>>& GetMigrationBuildingsParts() const
    {
        return _migrator.GetData().BuildedParts;
    }

    void NeedSave() { Changed.Raise(true); }
    /// Drops, with an error logged, an order that the tables no longer allow to be played.
    void SetFromSave(const OrdersSaveData& saveData);
    OrdersSaveData GetSaveData() const;

    Event<> OnInitialized;
    /// With `needSave`, which is always true.
    Event<bool> Changed;
    Event<std::shared_ptr<Order>> OrderAdded;
    /// With the order's id.
    Event<int> OrderRemoved;
    /// At an order's first start, with the number of orders started so far. The opening order counts unstarted.
    Event<int> OrderStarted;
    /// With the order's id, after the refill.
    Event<int, CharacterId> OrderCompleted;

private:
    void OpenWithFirstOrder();
    void ConvertOldSave();
    void StartAfresh();
    void MendLostProgress();
    CharacterId FirstCharacter() const;
    bool IsPlayable(const OrderSaveData& saved, const OrderConfig& config) const;
    void SendLevelFinish(const Order& order, const std::string& result);

    void OnPlayerLevelChanged();
    /// `newLevel`, unless 0, is a level whose character's first order jumps the queue.
    void TryActivateNextOrders(int newLevel);
    void ActivateFirstOrderOfLevel(int level);
    void ActivateUniqueOrders(int queueLength);
    const OrderConfig* ChooseRepeatableOrder() const;
    void CheckTeaserId();
    bool HasOrderOf(CharacterId characterId) const;

    void ActivateOrder(int orderId);
    void CreateOrder(const OrderConfig& config, bool isNew, OrderSaveData state);
    void CreateRandomOrder(int orderId);
    const OrderConfig* GetConfigToPlay(int orderId);
    OrderSaveData NewOrderState(const OrderConfig& config) const;
    std::shared_ptr<Order> MakeOrder(const OrderConfig& config, bool isNew, OrderSaveData state);
    void Enqueue(const std::shared_ptr<Order>& order);

    OrdersConfig& _ordersConfig;
    PlayerInfo& _playerInfo;
    const CharactersConfig& _charactersConfig;
    const PlayerConfigTown& _playerConfigTown;
    const GameConfiguration& _gameConfiguration;
    AnalyticsService& _analytics;
    const TimeService& _timeService;
    TournamentsModel& _tournamentsModel;

    Migrator _migrator;
    OrdersModelData _data;
    std::optional<DateTime> _lastCompletionTime;
    bool _isOrderInPlay = false;
    bool _initialized = false;
};

}  // namespace tuckaway
