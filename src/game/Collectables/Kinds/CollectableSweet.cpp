/*
 * Swaps the sweet's picture for a random one, on placement and at each "Change" mark, through
 * ChangingItem. The draw doesn't exclude the current picture, so it may repeat.
 */
#include "game/Collectables/Kinds/CollectableSweet.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Authoring.h"
#include "game/Helpers/Utils.h"

namespace tuckaway {

void CollectableSweet::Describe(Fields& fields)
{
    ChangingItem::Describe(fields);
    fields("sweet", sweet);
    fields("sweetSprites", sweetSprites);
    fields.Optional("maxAngle", maxAngle);
}

void CollectableSweet::Change()
{
    sweet->SetSprite(Utils::GetRandomItemFrom(sweetSprites));
}

TUCKAWAY_COMPONENT(CollectableSweet);

}  // namespace tuckaway
