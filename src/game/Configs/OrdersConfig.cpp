/*
 * Answers questions about the order table by scanning it from the start, filtering by level,
 * character or uniqueness. The list queries go through `Where`, and hand out pointers into
 * `_orders`, which hold only as long as that vector is not changed or destroyed. `GetOrderConfig`
 * first folds an id past the end back into the table through `CycledId`, and is the one lookup
 * that can alter a record. The character and location queries build on `UpToLevel`.
 */
#include "game/Configs/OrdersConfig.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/Fields.h"
#include "game/Configs/Lookup.h"

namespace tuckaway {
namespace {

// Keeps table order and copies no orders: the pointers lead into `orders`, so the caller must pass
// a vector that outlives the result, not a temporary.
template <class Test>
std::vector<const OrderConfig*> Where(const std::vector<OrderConfig>& orders, Test test)
{
    std::vector<const OrderConfig*> found;
    for (const OrderConfig& order : orders) {
        if (test(order)) {
            found.push_back(&order);
        }
    }
    return found;
}

std::vector<const OrderConfig*> UpToLevel(const std::vector<OrderConfig>& orders, int level)
{
    return Where(orders, [level](const OrderConfig& order) { return order.LevelRequired <= level; });
}

}  // namespace

void OrderRequestConfig::Describe(Fields& fields)
{
    fields("CharacterId", CharacterId);
    fields("ItemId", ItemId);
    fields("Count", Count);
}

void OrderConfig::Describe(Fields& fields)
{
    fields("Id", Id);
    fields("LevelRequired", LevelRequired);
    fields("Unique", Unique);
    fields("CharacterId", CharacterId);
    fields("RewardsCoins", RewardsCoins);
    fields("LocationId", LocationId);
    fields("SubLocationId", SubLocationId);
    fields("Requests", Requests);
}

void OrdersConfig::Describe(Fields& fields)
{
    fields("_orders", _orders);
}

const OrderConfig* OrdersConfig::GetOrderConfig(int orderId, int multiplier)
{
    const int id = CycledId(orderId);
    const auto order = std::ranges::find(_orders, id, &OrderConfig::Id);
    if (order == _orders.end()) {
        Log::Error("ERROR TRY GET ORDER CONFIG FOR ID {}", id);
        return nullptr;
    }
    // The edit lands in the table, so it adds up: a count of 2 with multiplier 3 reads 6 after one
    // call and 18 after the next. Ids that cycle to the same record see the changed numbers too,
    // even when they ask with multiplier 1.
    if (multiplier != 1) {
        for (OrderRequestConfig& request : order->Requests) {
            request.Count *= multiplier;
        }
        order->RewardsCoins *= 2;
    }
    return &*order;
}

std::vector<const OrderConfig*> OrdersConfig::GetUniqueOrderConfigsByLevel(int levelId) const
{
    const int level = std::min(levelId, HighestLevel());
    Log::Info("GET UNIQUE {}", level);
    return Where(_orders, [level](const OrderConfig& order) { return order.Unique && order.LevelRequired <= level; });
}

std::vector<const OrderConfig*> OrdersConfig::GetNotUniqueOrderConfigsByLevel(int levelId) const
{
    Log::Info("GET NOUNIQUE {}", levelId);
    const auto reached = UpToLevel(_orders, levelId);
    if (reached.empty()) {
        return {};
    }
    // The level is taken from unique and other orders alike. With orders at levels 1, 2 and 5, a
    // `levelId` of 4 gives 2. If level 2 holds unique orders alone, the result is empty and level
    // 1 is not tried.
    const int level = std::ranges::max(reached, {}, &OrderConfig::LevelRequired)->LevelRequired;
    return Where(_orders, [level](const OrderConfig& order) { return !order.Unique && order.LevelRequired == level; });
}

// The level must match exactly, and the first match in table order wins.
int OrdersConfig::GetOrderIdByLevelAndCharacter(int levelId, CharacterId characterId) const
{
    const auto found = std::ranges::find_if(_orders, [&](const OrderConfig& order) {
        return order.LevelRequired == levelId && order.CharacterId == characterId;
    });
    return found != _orders.end() ? found->Id : 0;
}

std::vector<CharacterId> OrdersConfig::GetAvailableCharacterIds(int levelId) const
{
    std::vector<CharacterId> characters;
    for (const OrderConfig* order : UpToLevel(_orders, levelId)) {
        AddOnce(characters, order->CharacterId);
    }
    return characters;
}

CharacterId OrdersConfig::GetUnlockPromoteCharacterId(int levelId) const
{
    // The difference between the characters up to the previous level and those up to this one. If
    // several are new, the first in table order is returned.
    const auto known = GetAvailableCharacterIds(levelId - 1);
    for (const CharacterId character : GetAvailableCharacterIds(levelId)) {
        if (!Contains(known, character)) {
            return character;
        }
    }
    return CharacterId::Hero;
}

LevelId OrdersConfig::GetRandomLocation(int levelId) const
{
    std::vector<LevelId> locations;
    for (const OrderConfig* order : UpToLevel(_orders, levelId)) {
        if (order->LocationId != 0) {
            // Listing a location once keeps the number of orders that name it from weighting the
            // draw.
            AddOnce(locations, static_cast<LevelId>(order->LocationId));
        }
    }
    return locations.empty() ? LevelId::Park : Random::Element(locations);
}

int OrdersConfig::HighestLevel() const
{
    return _orders.empty() ? 0 : std::ranges::max_element(_orders, {}, &OrderConfig::LevelRequired)->LevelRequired;
}

// Ids up to the highest in the table pass unchanged, as does any id when the table is empty. Later
// ones wrap with a period equal to the number of top-level orders. If those are 8, 9 and 10 and
// the level below ends at 7, then 11 gives 7 + 1 % 3 = 8, 12 gives 9 and 13 gives 7. The sum is
// not checked against the table, so the ids in the cycle must have no gaps.
int OrdersConfig::CycledId(int orderId) const
{
    const auto last = std::ranges::max_element(_orders, {}, &OrderConfig::Id);
    if (last == _orders.end() || orderId <= last->Id) {
        return orderId;
    }
    const int topLevel = HighestLevel();
    const int period = static_cast<int>(std::ranges::count(_orders, topLevel, &OrderConfig::LevelRequired));
    // Just the level directly below counts. If the levels skip a number there, this is empty and
    // the base becomes the first top-level order in the table.
    const auto below =
        Where(_orders, [topLevel](const OrderConfig& order) { return order.LevelRequired == topLevel - 1; });
    // The cycle starts with the last order of the level below, or else with the top level's own first order.
    const int base = below.empty() ? FindFirst(_orders, &OrderConfig::LevelRequired, topLevel)->Id
                                   : std::ranges::max(below, {}, &OrderConfig::Id)->Id;
    return base + (orderId - last->Id) % period;
}

}  // namespace tuckaway
