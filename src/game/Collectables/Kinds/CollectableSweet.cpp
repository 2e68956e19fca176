#include "game/Collectables/Kinds/CollectableSweet.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Authoring.h"
#include "game/Helpers/Utils.h"

namespace tuckaway {

void CollectableSweet::Describe(Fields& fields)
{
    CollectableItem::Describe(fields);
    fields("sweet", sweet);
    fields("sweetSprites", sweetSprites);
    fields.Optional("maxAngle", maxAngle);
}

void CollectableSweet::Change()
{
    sweet->SetSprite(Utils::GetRandomItemFrom(sweetSprites));
}

void CollectableSweet::OnMark(const std::string& name, float)
{
    if (name == "Change") {
        Change();
    }
}

TUCKAWAY_COMPONENT(CollectableSweet);

}  // namespace tuckaway
