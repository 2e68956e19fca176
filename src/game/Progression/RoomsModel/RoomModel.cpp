/*
 * Prices the bought room elements by looking each id up in the task table and summing their coins.
 */
#include "game/Progression/RoomsModel/RoomModel.h"

#include "game/Configs/TasksConfig.h"

namespace tuckaway {

int RoomModel::BoughtItemsCost() const
{
    int coins = 0;
    for (const int id : _data.BuyedElements) {
        if (const RoomTask* task = _tasksConfig.GetRoomTask(id)) {
            coins += task->Coins;
        }
    }
    return coins;
}

}  // namespace tuckaway
