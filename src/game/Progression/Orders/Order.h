#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "game/Core/ItemRequest.h"
#include "game/Progression/Orders/OrdersSaveData.h"

#include <optional>

namespace tuckaway {

struct OrderConfig;

/// One order of a character: what to find and where, how much of it is found, and what it pays. Everywhere it goes by
/// the id of its configuration.
class Order final {
public:
    /// A new order asks for what `config` lists, a restored one for `state.Items`. One that is restored with everything
    /// found gets one item back, or its level could never be won.
    Order(const OrderConfig& config, bool isNew, OrderSaveData state);

    int GetId() const { return _state.OrderId; }
    bool Unique() const;
    int RequiredLevel() const;
    /// The configured location and sub-level, as "2_1", wherever the order is really played.
    std::string LocationString() const;

    tuckaway::CharacterId CharacterId() const { return _state.CharacterId; }
    void SetCharacterId(tuckaway::CharacterId characterId) { _state.CharacterId = characterId; }
    int Reward() const { return _state.Reward; }
    void SetReward(int reward) { _state.Reward = reward; }
    tuckaway::LevelId LevelId() const { return _state.LocationId; }
    int LocationId() const { return static_cast<int>(_state.LocationId); }
    /// Fixed by the first start.
    int Sublevel() const { return _state.Sublevel; }
    int SubLocationId() const { return _state.Sublevel; }
    /// The level's name in analytics.
    const std::string& OrderName() const { return _state.OrderName; }
    bool NewInPanel() const { return _state.NewInPanel; }
    void SetNoNewInPanel() { _state.NewInPanel = false; }

    const std::vector<ItemRequest>& Requests() const { return _orderRequests; }
    std::vector<ItemRequest>& Requests() { return _orderRequests; }
    /// Null for an item that is not asked for.
    const ItemRequest* GetTask(int itemId) const;
    int TakenCount() const;
    /// How many items are still to be found.
    int LastCount() const;
    bool IsAllCollect() const;
    bool OnlyOneItemLast() const { return LastCount() == 1; }
    /// The item that was last the only one to be one short.
    int LastItemId() const { return _state.LastItemId; }
    void AddCounter(int itemId);
    /// Sets the last item one short.
    void Patch();

    /// The tournament items that are still hidden in this order's level.
    int EventItemsCount() const { return _state.OrderEventItemsCount; }
    void AddEventItem();

    /// The combo to go on with when the level is entered again.
    int ComboCount() const { return _state.OrderComboCount; }
    void SetComboCount(float count) { _state.OrderComboCount = static_cast<int>(count); }
    int ComboNextCount() const { return _state.OrderComboNextCount; }
    void SetComboNextCount(float count) { _state.OrderComboNextCount = static_cast<int>(count); }

    /// Whether its energy is paid.
    bool Started() const { return _state.Started; }
    void SetStarted(bool started) { _state.Started = started; }
    void StartOrder(int sublocation, DateTime startTime);
    void SetLocalStartTime(DateTime startTime) { _localStartDateTime = startTime; }
    /// Adds the seconds of this visit, or nothing when it had no start time.
    void CloseOrder(DateTime currentTime);
    /// Whole seconds played, over all visits.
    int GetCompleteTime() const { return _state.CompleteTime; }

    OrderSaveData GetSaveData() const;

    /// With the item's id.
    Event<int> CounterUpdated;
    /// The order was started.
    Event<> Updated;
    Event<> EventItemsUpdated;

private:
    ItemRequest* FindRequest(int itemId);

    const OrderConfig& _config;
    /// Its `Items` stay empty: the live counts are the requests.
    OrderSaveData _state;
    std::vector<ItemRequest> _orderRequests;
    std::optional<DateTime> _localStartDateTime;
};

}  // namespace tuckaway
