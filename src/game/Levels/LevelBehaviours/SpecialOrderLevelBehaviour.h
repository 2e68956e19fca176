#pragma once

#include "game/Core/OrderIds.h"
#include "game/Levels/LevelBehaviours/BaseOrderLevelBehaviour.h"

namespace tuckaway {

class SpecialOrderModel;

/// Plays the Mayor's order: garbage, all of it on the field from the start.
class SpecialOrderLevelBehaviour final : public BaseOrderLevelBehaviour {
public:
    SpecialOrderLevelBehaviour(const Services& services, SpecialOrderModel& specialOrderModel);

    int GetId() const override { return OrderIds::Special; }
    LevelType GetBehaviourType() const override { return LevelType::SpecialOrder; }
    std::string GetLevelName() const override { return "special_order"; }
    CharacterId GetCharacterId() const override { return CharacterId::Mayor; }
    CollectableItemType GetItemType() const override { return CollectableItemType::Garbage; }

    /// The screens know the line as the Mayor's first item, while the items on the field carry their kind's number.
    std::vector<ItemRequest> GetItemRequests() const override;
    std::optional<ItemRequest> GetItemRequest(int itemId) const override;
    std::vector<int> GetItemsList() const override;
    bool GenerateAllItemsOnField() const override { return true; }
    int TakenCount() const override;
    void AddCounter(int itemId) override;

    int GetEventItemsCount() const override;
    void AddEventItem() override;

    void Complete(bool cheat) override;

private:
    int ItemsLeft() const override;
    void StoreCombo(float count, int nextCount, bool needSave) override;
    ItemRequest MakeRequest(int itemId) const;

    SpecialOrderModel& _specialOrderModel;
};

}  // namespace tuckaway
