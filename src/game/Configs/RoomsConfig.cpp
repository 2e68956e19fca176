/*
 * Names the fields of the rooms and gives access to their icons.
 */
#include "game/Configs/RoomsConfig.h"

#include "engine/data/Fields.h"

namespace tuckaway {

void RoomConfig::Describe(Fields& fields)
{
    fields("RoomId", RoomId);
    fields("EntranceTargetId", EntranceTargetId);
    fields("Icon", Icon);
}

void RoomsConfig::Describe(Fields& fields)
{
    fields("_rooms", _rooms);
}

// The pointers lead to the icons inside `_rooms`, so changes through them reach the config. They
// dangle once the vector reallocates.
std::vector<AuthoredSprite*> RoomsConfig::Sprites()
{
    std::vector<AuthoredSprite*> sprites;
    for (RoomConfig& room : _rooms) {
        sprites.push_back(&room.Icon);
    }
    return sprites;
}

}  // namespace tuckaway
