#pragma once

#include "game/Core/CharacterId.h"
#include "game/Core/CollectableItemType.h"

namespace tuckaway {

class Fields;

/// One line of an order, a daily task or a drive quest: what to find, and how many are found.
struct ItemRequest {
    /// Counted from 1 within the character's items.
    int ItemId = 0;
    tuckaway::CharacterId CharacterId = tuckaway::CharacterId::Hero;
    int NeedCount = 0;
    int CollectCount = 0;
    CollectableItemType ItemType = CollectableItemType::Common;

    void Describe(Fields& fields);
    bool operator==(const ItemRequest&) const = default;
};

}  // namespace tuckaway
