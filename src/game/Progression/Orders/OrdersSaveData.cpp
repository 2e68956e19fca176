#include "game/Progression/Orders/OrdersSaveData.h"

#include "game/Core/SaveChecks.h"

namespace tuckaway {

void OrderItemsSaveData::Describe(Fields& fields)
{
    fields("ItemId", ItemId);
    fields("CollectCount", CollectCount);
    fields("NeedCount", NeedCount);
    fields("CharacterId", CharacterId);
}

void OrderSaveData::Describe(Fields& fields)
{
    fields("OrderId", OrderId);
    fields("Items", Items);
    fields("Started", Started);
    fields("Reward", Reward);
    fields("LocationId", LocationId);
    fields("Sublevel", Sublevel);
    fields("CompleteTime", CompleteTime);
    fields("CharacterId", CharacterId);
    fields("LastItemId", LastItemId);
    fields("OrderName", OrderName);
    fields("OrderEventItemsCount", OrderEventItemsCount);
    fields("OrderComboCount", OrderComboCount);
    fields("OrderComboNextCount", OrderComboNextCount);
    fields("NewInPanel", NewInPanel);
}

bool OrderSaveData::IsUsable() const
{
    const auto isUsable = [](const OrderItemsSaveData& item) {
        return item.NeedCount > 0 && AreCounts({item.NeedCount, item.CollectCount}, MostItemsInLevel);
    };
    // `CompleteTime` is not judged: older versions wrote nonsense there, and only analytics reads it.
    return AreCounts({OrderId, Reward, Sublevel, OrderComboCount, OrderComboNextCount}) &&
           AreCounts({OrderEventItemsCount}, MostItemsInLevel) && std::ranges::all_of(Items, isUsable);
}

void OrdersSaveData::Describe(Fields& fields)
{
    fields("LastStartedOrderId", LastStartedOrderId);
    fields("CurrentOrderId", CurrentOrderId);
    fields("Orders", Orders);
    fields("NotUniqueOrdersComplete", NotUniqueOrdersComplete);
    fields("CompletedLevelsCount", CompletedLevelsCount);
    fields("StartedLevelsCount", StartedLevelsCount);
    fields("TeaserOrderId", TeaserOrderId);
    fields("CompletedLevelsCountOnCurrentLevel", CompletedLevelsCountOnCurrentLevel);
    fields("ThroughOrderId", ThroughOrderId);
    fields("ForceUpgradeStart", ForceUpgradeStart);
    fields("MigratedToNewMeta", MigratedToNewMeta);
    fields("MigratedQuestsUnlocked", MigratedQuestsUnlocked);
    fields("MigratedDailyUnlocked", MigratedDailyUnlocked);
    fields("AvailableCharacters", AvailableCharacters);
}

bool OrdersSaveData::IsUsable() const
{
    return AreCounts({LastStartedOrderId, CurrentOrderId, CompletedLevelsCount, StartedLevelsCount, TeaserOrderId,
                      CompletedLevelsCountOnCurrentLevel, ThroughOrderId}) &&
           std::ranges::all_of(Orders, &OrderSaveData::IsUsable);
}

}  // namespace tuckaway
