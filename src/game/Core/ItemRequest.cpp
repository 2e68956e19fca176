/*
 * Names a request's fields for `Fields`, with `CollectCount` beside `NeedCount` so that progress
 * travels with the request.
 */
#include "game/Core/ItemRequest.h"

#include "engine/data/Fields.h"

namespace tuckaway {

void ItemRequest::Describe(Fields& fields)
{
    fields("ItemId", ItemId);
    fields("CharacterId", CharacterId);
    fields("NeedCount", NeedCount);
    fields("CollectCount", CollectCount);
    fields("ItemType", ItemType);
}

}  // namespace tuckaway
