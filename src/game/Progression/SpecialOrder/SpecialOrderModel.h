#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/data/OrderedSet.h"
#include "game/Core/LevelId.h"

#include <optional>

namespace tuckaway {

class OrdersModel;
class PlayerConfigTown;
class PlayerInfo;
class SpecialOrderConfig;
class TimeService;
class TournamentsModel;
struct SpecialOrderDataConfig;

/// The save block "SpecialOrderData".
struct SpecialOrderData {
    /// An order is on offer.
    bool Active = false;
    /// Its energy is paid.
    bool Started = false;
    DateTime StartTime;
    DateTime CompleteTime;
    int CollectCount = 0;
    int NeedCollect = 0;
    int Reward = 0;
    tuckaway::LevelId LevelId = tuckaway::LevelId::None;
    int Sublevel = 0;
    /// How many orders were completed when the last special one was completed or withdrawn.
    int LastCompleteOrdersCount = 0;
    /// The locations left in this rotation. Nothing before the first offer.
    std::optional<OrderedSet<tuckaway::LevelId>> AvailableLevelIds;
    int CompleteCount = 0;
    /// The tournament items that are still hidden in its level.
    int EventItemCount = 0;
    int ComboCount = 0;
    int ComboNextCount = 0;
    bool NewInPanel = false;

    void Describe(Fields& fields);
    /// False for a loaded record that no game could have written.
    bool IsUsable() const;
};

/// The Mayor's order, which stands outside the queue. It is offered every few orders or on a new day, and visits each
/// open location once before any comes again.
class SpecialOrderModel final : public Object {
public:
    SpecialOrderModel(SpecialOrderConfig& config, OrdersModel& ordersModel, TimeService& timeService,
                      PlayerConfigTown& playerConfigTown, PlayerInfo& playerInfo, TournamentsModel& tournamentsModel);

    const SpecialOrderData& Data() const { return _data; }
    /// Whether the player has met the Mayor.
    bool Available() const { return _data.Active || _data.CompleteCount > 0; }
    bool OnlyOneItemLast() const { return _data.NeedCollect - _data.CollectCount == 1; }

    /// The caller has taken the energy.
    void StartOrder();
    void AddCounter();
    void AddEventItem();
    void Complete();
    void SetNotNewInPanel();

    /// These two raise nothing: call `NeedSave` after them.
    void SetComboCount(float count) { _data.ComboCount = static_cast<int>(count); }
    void SetComboNextCount(float count) { _data.ComboNextCount = static_cast<int>(count); }

    void NeedSave() { Changed.Raise(true); }
    /// Ends, with a log line, an offer in a sub-level that the tables no longer have.
    void SetFromSave(SpecialOrderData saveData);
    const SpecialOrderData& GetSaveData() const { return _data; }

    /// With `needSave`, which is always true.
    Event<bool> Changed;
    Event<> Activated;
    Event<> Completed;

private:
    void Start();
    void OnOrderCompleted();
    void Activate();
    LevelId DrawLocation(int playerLevel);

    const SpecialOrderDataConfig& _config;
    OrdersModel& _ordersModel;
    const TimeService& _timeService;
    const PlayerConfigTown& _playerConfigTown;
    PlayerInfo& _playerInfo;
    TournamentsModel& _tournamentsModel;
    SpecialOrderData _data;
};

}  // namespace tuckaway
