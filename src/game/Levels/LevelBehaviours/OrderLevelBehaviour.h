#pragma once

#include "game/Levels/LevelBehaviours/BaseOrderLevelBehaviour.h"
#include "game/Progression/Orders/Order.h"

#include <memory>

namespace tuckaway {

/// Plays the current order of a character. The finds and the combo are kept in the order, for the next visit.
class OrderLevelBehaviour final : public BaseOrderLevelBehaviour {
public:
    /// Throws when there is no current order.
    explicit OrderLevelBehaviour(const Services& services);

    int GetId() const override { return _currentOrder->GetId(); }
    LevelType GetBehaviourType() const override { return LevelType::Order; }
    std::string GetLevelName() const override { return _currentOrder->OrderName(); }
    CharacterId GetCharacterId() const override { return _currentOrder->CharacterId(); }

    std::vector<ItemRequest> GetItemRequests() const override { return _currentOrder->Requests(); }
    int TakenCount() const override { return _currentOrder->TakenCount(); }
    void AddCounter(int itemId) override;

    int GetEventItemsCount() const override { return _currentOrder->EventItemsCount(); }
    void AddEventItem() override { _currentOrder->AddEventItem(); }

    void Complete(bool cheat) override;
    void Destroy() override;

private:
    int ItemsLeft() const override { return _currentOrder->LastCount(); }
    void StoreCombo(float count, int nextCount, bool needSave) override;
    void CounterUpdated(int itemId);

    std::shared_ptr<Order> _currentOrder;
};

}  // namespace tuckaway
