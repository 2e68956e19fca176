/*
 * Keeps a list of item kinds with their pictures and text keys, and looks them up by
 * CollectableItemType. The getters for a sprite and a text key go through GetItem, which logs a
 * missing kind, and answer with an empty value in place of its null.
 */
#include "game/Configs/CollectableItemsConfig.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "game/Configs/Lookup.h"

namespace tuckaway {

void CollectableItemConfig::Describe(Fields& fields)
{
    fields("ItemType", ItemType);
    fields("ItemTypeIcon", ItemTypeIcon);
    fields("ItemDefaultIcon", ItemDefaultIcon);
    fields("LocalizationNameId", LocalizationNameId);
    fields("TournamentNameId", TournamentNameId);
    fields("TournamentDescriptionId", TournamentDescriptionId);
}

void CollectableItemsConfig::Describe(Fields& fields)
{
    fields("_collectableItemConfigs", _collectableItemConfigs);
}

// The pointers lead into _collectableItemConfigs, so they hold only while that vector keeps its
// elements in place.
std::vector<AuthoredSprite*> CollectableItemsConfig::Sprites()
{
    std::vector<AuthoredSprite*> sprites;
    for (CollectableItemConfig& item : _collectableItemConfigs) {
        sprites.push_back(&item.ItemTypeIcon);
        sprites.push_back(&item.ItemDefaultIcon);
    }
    return sprites;
}

const CollectableItemConfig* CollectableItemsConfig::GetItem(CollectableItemType itemType) const
{
    const CollectableItemConfig* item = FindFirst(_collectableItemConfigs, &CollectableItemConfig::ItemType, itemType);
    if (!item) {
        Log::Error("CANT FIND COLLECTABLE CONFIG FOR {}", itemType);
    }
    return item;
}

Sprite CollectableItemsConfig::GetItemSprite(CollectableItemType itemType) const
{
    const CollectableItemConfig* item = GetItem(itemType);
    // Gives ItemTypeIcon; a caller that wants ItemDefaultIcon has to take it from the entry
    // itself.
    return item ? Sprite(item->ItemTypeIcon) : Sprite();
}

std::string CollectableItemsConfig::GetItemDescription(CollectableItemType itemType) const
{
    const CollectableItemConfig* item = GetItem(itemType);
    return item ? item->LocalizationNameId : "";
}

bool HasLookOfItsOwn(int itemType)
{
    const auto kind = static_cast<CollectableItemType>(itemType);
    // The cast accepts numbers that are no kind at all, so the raw value is checked against the
    // known ones too.
    return NamesOf(kind).Has(itemType) && kind != CollectableItemType::Common && kind != CollectableItemType::Spider;
}

}  // namespace tuckaway
