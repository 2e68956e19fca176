/*
 * Gives the snail a random shell and may mirror its root when the look is chosen; what it does on
 * each tick is left to TimedItem.
 */
#include "game/Collectables/Kinds/CollectableSnail.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Authoring.h"
#include "game/Helpers/Utils.h"

namespace tuckaway {

void CollectableSnail::Describe(Fields& fields)
{
    TimedItem::Describe(fields);
    fields("root", root);
    fields("shell", shell);
    fields("shellSprites", shellSprites);
}

void CollectableSnail::ChooseLook(const ItemSetup&)
{
    shell->SetSprite(Utils::GetRandomItemFrom(shellSprites));
    MaybeMirror(*root);
}

TUCKAWAY_COMPONENT(CollectableSnail);

}  // namespace tuckaway
