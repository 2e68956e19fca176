/*
 * Switches the picture of one look of a building and tells where its upper edge is.
 */
#include "game/TownMap/TownMapBuildingEnviroment.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Authoring.h"

namespace tuckaway {

void TownMapBuildingEnviroment::Describe(Fields& fields)
{
    fields("_stageId", _stageId);
    fields("_spritePlace", _spritePlace);
    fields.Optional("_stageAssetReference", _stageAssetReference);
}

Vec2 TownMapBuildingEnviroment::Top() const
{
    // The height follows the current sprite, so a caller sets the sprite first, as UpdateStage
    // does.
    return {GetNode().Position().x, _spritePlace->Bounds().max.y};
}

void TownMapBuildingEnviroment::SetSprite(Sprite sprite)
{
    _spritePlace->SetSprite(sprite);
}

TUCKAWAY_COMPONENT(TownMapBuildingEnviroment);
TUCKAWAY_SHORTHAND(look, TownMapBuildingEnviroment, "_stageAssetReference");

}  // namespace tuckaway
