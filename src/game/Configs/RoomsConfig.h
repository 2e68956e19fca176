/*
 * Holds a table of rooms, each with an id, an entrance target and an icon. The table has no lookup
 * by id; besides `Describe`, the only way in is `Sprites`, which exposes the icons for changing.
 */
#pragma once

#include "game/Configs/AuthoredSprite.h"
#include "game/Core/EntranceTargetId.h"

#include <vector>

namespace tuckaway {

class Fields;

struct RoomConfig {
    int RoomId = 0;
    tuckaway::EntranceTargetId EntranceTargetId = tuckaway::EntranceTargetId::None;
    AuthoredSprite Icon;

    void Describe(Fields& fields);
};

/// The rooms of the old house.
class RoomsConfig final {
public:
    RoomsConfig() = default;
    explicit RoomsConfig(std::vector<RoomConfig> rooms) : _rooms(std::move(rooms)) {}

    void Describe(Fields& fields);
    std::vector<AuthoredSprite*> Sprites();

private:
    std::vector<RoomConfig> _rooms;
};

}  // namespace tuckaway
