/*
 * Picks one library asset for the whole item, so its parts change together and never mix two
 * looks, then may mirror the node.
 */
#include "game/Collectables/Kinds/DressedItem.h"

#include "engine/scene/Authoring.h"
#include "game/Helpers/Utils.h"

namespace tuckaway {

void DressedItem::Describe(Fields& fields)
{
    ActingItem::Describe(fields);
    fields("spriteLibrary", spriteLibrary);
    fields("libraryAssets", libraryAssets);
}

void DressedItem::ChooseLook(const ItemSetup&)
{
    spriteLibrary->SetAsset(Utils::GetRandomItemFrom(libraryAssets));
    MaybeMirror(GetNode());
}

}  // namespace tuckaway
