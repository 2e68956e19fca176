#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "game/Core/CollectableItemType.h"

#include <vector>

namespace tuckaway {

/// One picture of an item that is made of several.
struct CollectablesItemSpriteData {
    tuckaway::Sprite Sprite;
    Vec2 Position;
    tuckaway::Color Color;
    float Rotation = 0;
    Vec2 Scale{1, 1};
};

struct CollectablesItemSpritesData {
    std::vector<CollectablesItemSpriteData> Datas;
};

/// What is left to show of an item once it is collected.
struct CollectItemData {
    CollectableItemType ItemType = CollectableItemType::Common;
    int ItemId = 0;
    Vec2 Position;
    int Index = 0;
    CollectablesItemSpritesData SpriteDatas;
};

}  // namespace tuckaway
