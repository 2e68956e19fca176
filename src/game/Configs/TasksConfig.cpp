/*
 * Finds the old house's tasks by id in the list that `Describe` names for `Fields`.
 */
#include "game/Configs/TasksConfig.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "game/Configs/Lookup.h"

namespace tuckaway {

void RoomTask::Describe(Fields& fields)
{
    fields("Id", Id);
    fields("SetId", SetId);
    fields("Coins", Coins);
    fields("ParentId", ParentId);
    fields("Room", Room);
}

void TasksConfig::Describe(Fields& fields)
{
    fields("_roomTasks", _roomTasks);
}

const RoomTask* TasksConfig::GetRoomTask(int id) const
{
    const RoomTask* task = FindFirst(_roomTasks, &RoomTask::Id, id);
    if (!task) {
        Log::Error("ERROR TRY GET ROOM TASK CONFIG FOR ID {}", id);
    }
    // Null for an unknown id, so callers test it. Otherwise it points into `_roomTasks` and lasts
    // no longer than that entry.
    return task;
}

}  // namespace tuckaway
