#pragma once

#include "engine/core/Event.h"
#include "engine/data/OrderedSet.h"

namespace tuckaway {

class TasksConfig;

/// What the player bought for the rooms of the house that earlier versions had. It is only read, to convert such a
/// save.
class RoomModel final {
public:
    /// The save block "RoomsData".
    struct RoomsData {
        OrderedSet<int> BuyedElements;

        void Describe(Fields& fields) { fields("BuyedElements", BuyedElements); }
    };

    explicit RoomModel(TasksConfig& tasksConfig) : _tasksConfig(tasksConfig) {}

    int BoughtElementsCount() const { return static_cast<int>(_data.BuyedElements.size()); }
    /// In coins. An element that the table does not know counts nothing.
    int BoughtItemsCost() const;

    void SetFromSave(RoomsData saveData) { _data = std::move(saveData); }
    const RoomsData& GetSaveData() const { return _data; }

    /// With `needSave`. Nothing raises it any more.
    Event<bool> Changed;

private:
    const TasksConfig& _tasksConfig;
    RoomsData _data;
};

}  // namespace tuckaway
