#pragma once

#include "game/Configs/CSVPopulableAsset.h"
#include "game/Core/CharacterId.h"
#include "game/Core/LevelId.h"

#include <vector>

namespace tuckaway {

class Fields;

struct OrderRequestConfig {
    tuckaway::CharacterId CharacterId = tuckaway::CharacterId::Hero;
    /// Counted from 1 within the character's items.
    int ItemId = 0;
    int Count = 0;

    void Describe(Fields& fields);
};

struct OrderConfig {
    int Id = 0;
    int LevelRequired = 0;
    /// A unique order is played once. The others fill the queue, with items drawn at random.
    bool Unique = false;
    tuckaway::CharacterId CharacterId = tuckaway::CharacterId::Hero;
    int RewardsCoins = 0;
    /// A `LevelId`. With 0 the location is drawn when the order is created.
    int LocationId = 0;
    int SubLocationId = 0;
    std::vector<OrderRequestConfig> Requests;

    void Describe(Fields& fields);
};

/// The orders of the characters. A "level" here is a player level.
class OrdersConfig final : public CSVPopulableAsset {
public:
    OrdersConfig() = default;
    explicit OrdersConfig(std::vector<OrderConfig> orders) : _orders(std::move(orders)) {}

    void Describe(Fields& fields);

    const std::vector<OrderConfig>& Orders() const { return _orders; }

    /// Ids past the table's end cycle through its last orders. A multiplier other than 1 changes the record itself, at
    /// every call.
    const OrderConfig* GetOrderConfig(int orderId, int multiplier);
    /// Those of this level and of all below it.
    std::vector<const OrderConfig*> GetUniqueOrderConfigsByLevel(int levelId) const;
    /// Those of this level alone, or of the nearest one below it that has orders.
    std::vector<const OrderConfig*> GetNotUniqueOrderConfigsByLevel(int levelId) const;
    /// 0 when there is none.
    int GetOrderIdByLevelAndCharacter(int levelId, CharacterId characterId) const;
    /// Each once, in order of first appearance.
    std::vector<CharacterId> GetAvailableCharacterIds(int levelId) const;
    /// The character whose orders start at this level, or `Hero`.
    CharacterId GetUnlockPromoteCharacterId(int levelId) const;
    /// One of the locations that the orders up to this level name; the Park when they name none.
    LevelId GetRandomLocation(int levelId) const;

private:
    int HighestLevel() const;
    int CycledId(int orderId) const;

    std::vector<OrderConfig> _orders;
};

}  // namespace tuckaway
