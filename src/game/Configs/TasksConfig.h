#pragma once

#include "game/Configs/CSVPopulableAsset.h"

#include <vector>

namespace tuckaway {

class Fields;

struct RoomTask {
    int Id = 0;
    int SetId = 0;
    int Coins = 0;
    /// The tasks that had to be bought first.
    std::vector<int> ParentId;
    int Room = 0;

    void Describe(Fields& fields);
};

/// The decorations of the old house, kept to value an old save in coins.
class TasksConfig final : public CSVPopulableAsset {
public:
    TasksConfig() = default;
    explicit TasksConfig(std::vector<RoomTask> roomTasks) : _roomTasks(std::move(roomTasks)) {}

    void Describe(Fields& fields);

    const RoomTask* GetRoomTask(int id) const;

private:
    std::vector<RoomTask> _roomTasks;
};

}  // namespace tuckaway
