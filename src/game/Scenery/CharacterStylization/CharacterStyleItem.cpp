/*
 * Pairs one renderer with a chosen sprite and colour, and keeps a copy of what it showed at
 * construction. `SetSprite` stores and shows in one step, while a direct write to `item` or
 * `color` needs `UpdateItem` or `Colorize` to be seen.
 */
#include "game/Scenery/CharacterStylization/CharacterStyleItem.h"

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"

namespace tuckaway {

// The originals are copied from `item` and `color`, so those two must stay declared ahead of them
// in the class.
CharacterStyleItem::CharacterStyleItem(SpriteRenderer& joint)
    : item(joint.GetSprite()), color(joint.GetColor()), originalItem(item), originalColor(color), _joint(joint)
{}

void CharacterStyleItem::SetSprite(Sprite sprite)
{
    item = sprite;
    UpdateItem();
}

void CharacterStyleItem::SetRandomFrom(const std::vector<Sprite>& sprites)
{
    SetSprite(Random::Element(sprites));
}

void CharacterStyleItem::UpdateItem() const
{
    _joint->SetSprite(item);
}

void CharacterStyleItem::Colorize() const
{
    _joint->SetColor(color);
}

void CharacterStyleItem::ResetItem()
{
    SetSprite({});
    color = {};
    Colorize();
}

}  // namespace tuckaway
