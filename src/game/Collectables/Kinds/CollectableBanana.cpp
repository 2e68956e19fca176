/*
 * Picks a random banana picture and may mirror the root, on placement and again at each "Change"
 * mark, both of which reach Change through ChangingItem.
 */
#include "game/Collectables/Kinds/CollectableBanana.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Authoring.h"
#include "game/Helpers/Utils.h"

namespace tuckaway {

void CollectableBanana::Describe(Fields& fields)
{
    ChangingItem::Describe(fields);
    fields("root", root);
    fields("banana", banana);
    fields("bananaSprites", bananaSprites);
}

void CollectableBanana::Change()
{
    banana->SetSprite(Utils::GetRandomItemFrom(bananaSprites));
    MaybeMirror(*root);
}

TUCKAWAY_COMPONENT(CollectableBanana);

}  // namespace tuckaway
