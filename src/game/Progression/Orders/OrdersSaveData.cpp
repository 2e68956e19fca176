/*
 * Moves the saved state of the orders between memory and named fields, and judges whether a loaded
 * record can be used. The block names its list of orders, and each order names its list of items.
 * The verdict follows the same nesting: one bad item makes its order unusable, and one unusable
 * order the whole block.
 */
#include "game/Progression/Orders/OrdersSaveData.h"

#include "game/Core/SaveChecks.h"

namespace tuckaway {

void OrderItemsSaveData::Describe(Fields& fields)
{
    fields("ItemId", ItemId);
    // Both counts go through `SavedNumber`, and `IsUsable` builds on that: it takes their range as
    // given and tests only `NeedCount` against zero.
    SavedNumber(fields, "CollectCount", CollectCount, "saved items");
    SavedNumber(fields, "NeedCount", NeedCount, "saved items");
    fields("CharacterId", CharacterId);
}

void OrderSaveData::Describe(Fields& fields)
{
    SavedNumber(fields, "OrderId", OrderId);
    fields("Items", Items);
    fields("Started", Started);
    SavedNumber(fields, "Reward", Reward);
    fields("LocationId", LocationId);
    SavedNumber(fields, "Sublevel", Sublevel);
    fields("CompleteTime", CompleteTime);
    fields("CharacterId", CharacterId);
    fields("LastItemId", LastItemId);
    fields("OrderName", OrderName);
    SavedNumber(fields, "OrderEventItemsCount", OrderEventItemsCount, "saved items");
    SavedNumber(fields, "OrderComboCount", OrderComboCount);
    SavedNumber(fields, "OrderComboNextCount", OrderComboNextCount);
    fields("NewInPanel", NewInPanel);
}

// An order without items passes, because `all_of` is true for an empty list. Items that need 3 and
// 0 fail on the second.
bool OrderSaveData::IsUsable() const
{
    // The counts were read into range. `CompleteTime` is not judged: older versions wrote nonsense there, and only
    // analytics reads it.
    return std::ranges::all_of(Items, [](const OrderItemsSaveData& item) { return item.NeedCount > 0; });
}

// The members inherited from `OrdersProgress` and the list of orders go into one flat record. A
// member added to the base struct has to be named here too, or it is not saved.
void OrdersSaveData::Describe(Fields& fields)
{
    SavedNumber(fields, "LastStartedOrderId", LastStartedOrderId);
    SavedNumber(fields, "CurrentOrderId", CurrentOrderId);
    fields("Orders", Orders);
    fields("NotUniqueOrdersComplete", NotUniqueOrdersComplete);
    SavedNumber(fields, "CompletedLevelsCount", CompletedLevelsCount);
    SavedNumber(fields, "StartedLevelsCount", StartedLevelsCount);
    SavedNumber(fields, "TeaserOrderId", TeaserOrderId);
    SavedNumber(fields, "CompletedLevelsCountOnCurrentLevel", CompletedLevelsCountOnCurrentLevel);
    SavedNumber(fields, "ThroughOrderId", ThroughOrderId);
    fields("ForceUpgradeStart", ForceUpgradeStart);
    fields("MigratedToNewMeta", MigratedToNewMeta);
    fields("MigratedQuestsUnlocked", MigratedQuestsUnlocked);
    fields("MigratedDailyUnlocked", MigratedDailyUnlocked);
    fields("AvailableCharacters", AvailableCharacters);
}

bool OrdersSaveData::IsUsable() const
{
    return std::ranges::all_of(Orders, &OrderSaveData::IsUsable);
}

}  // namespace tuckaway
