#pragma once

#include "engine/data/OrderedSet.h"
#include "game/Core/CharacterId.h"
#include "game/Core/LevelId.h"

#include <string>
#include <vector>

namespace tuckaway {

struct OrderItemsSaveData {
    int ItemId = 0;
    int CollectCount = 0;
    int NeedCount = 0;
    /// Written, but not read back.
    int CharacterId = 0;

    void Describe(Fields& fields);
};

/// The state of one order: what is saved of it, and what it is made from.
struct OrderSaveData {
    int OrderId = 0;
    std::vector<OrderItemsSaveData> Items{};
    bool Started = false;
    int Reward = 0;
    LevelId LocationId = LevelId::None;
    int Sublevel = 0;
    int CompleteTime = 0;
    tuckaway::CharacterId CharacterId = tuckaway::CharacterId::Hero;
    int LastItemId = 0;
    std::string OrderName{};
    int OrderEventItemsCount = 0;
    int OrderComboCount = 0;
    int OrderComboNextCount = 0;
    bool NewInPanel = false;

    void Describe(Fields& fields);
    bool IsUsable() const;
};

/// What the orders model remembers beside its queue.
struct OrdersProgress {
    /// The highest order id that was ever activated: how far the unique orders have come.
    int LastStartedOrderId = 0;
    int CurrentOrderId = 0;
    /// The repeatable orders that were already handed out at this player level.
    std::vector<int> NotUniqueOrdersComplete;
    int CompletedLevelsCount = 0;
    int StartedLevelsCount = 0;
    int TeaserOrderId = 0;
    int CompletedLevelsCountOnCurrentLevel = 0;
    /// The running number in the orders' names.
    int ThroughOrderId = 0;
    /// A player level that only older saves hold.
    int ForceUpgradeStart = 0;
    bool MigratedToNewMeta = false;
    bool MigratedQuestsUnlocked = false;
    bool MigratedDailyUnlocked = false;
    OrderedSet<CharacterId> AvailableCharacters;
};

/// The save block "OrdersData".
struct OrdersSaveData : OrdersProgress {
    std::vector<OrderSaveData> Orders;

    void Describe(Fields& fields);
    /// False for a loaded record that no game could have written.
    bool IsUsable() const;
};

}  // namespace tuckaway
