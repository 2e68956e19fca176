/*
 * Holds the table that pairs each kind of reward with its icon. `Describe` names it for `Fields`,
 * `Sprites` gives access to the stored pictures, and `GetGiftItemSprite` looks one up.
 */
#include "game/Configs/SpritesConfig.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "game/Configs/Lookup.h"

namespace tuckaway {

void GiftItemSprite::Describe(Fields& fields)
{
    fields("ItemType", ItemType);
    fields("Sprite", Sprite);
}

void SpritesConfig::Describe(Fields& fields)
{
    fields("_giftItemSprites", _giftItemSprites);
}

std::vector<AuthoredSprite*> SpritesConfig::Sprites()
{
    std::vector<AuthoredSprite*> sprites;
    for (GiftItemSprite& gift : _giftItemSprites) {
        // Points into the stored entry, not at a copy, so the list must not be resized while these
        // pointers are in use.
        sprites.push_back(&gift.Sprite);
    }
    return sprites;
}

Sprite SpritesConfig::GetGiftItemSprite(CurrencyDataType itemType) const
{
    const GiftItemSprite* gift = FindFirst(_giftItemSprites, &GiftItemSprite::ItemType, itemType);
    if (!gift) {
        Log::Error("CANT FIND SPRITE FOR {}", itemType);
        // A kind without an entry is logged and yields a default `Sprite`.
        return {};
    }
    return gift->Sprite;
}

}  // namespace tuckaway
