/*
 * Puts a sprite on the element's renderer and keeps its sorting order in the `SortingGroup` of its
 * own node, so the node needs such a group. Nothing is cached here: the order is read from the
 * group each time.
 */
#include "game/Scenery/EnvironmentItems/ConstructorElement.h"

#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Authoring.h"
#include "game/Scenery/Draws.h"

namespace tuckaway {

void ConstructorElement::Describe(Fields& fields)
{
    fields.Optional("spriteRenderer", _spriteRenderer);
}

void ConstructorElement::Init(Sprite sprite, int sortingOrder)
{
    SetSprite(sprite);
    SetSortingOrder(sortingOrder);
}

void ConstructorElement::SetSprite(Sprite sprite)
{
    _spriteRenderer->SetSprite(sprite);
    GetNode().SetName(sprite.Name());
    // Heads mirrors the picture, and tails leaves the flip as it is.
    if (TossCoin()) {
        _spriteRenderer->SetFlipX(true);
    }
}

int ConstructorElement::SortingOrder() const
{
    return GetNode().Get<SortingGroup>().SortingOrder();
}

void ConstructorElement::SetSortingOrder(int sortingOrder)
{
    GetNode().Get<SortingGroup>().SetSortingOrder(sortingOrder);
}

TUCKAWAY_COMPONENT(ConstructorElement);

}  // namespace tuckaway
