/*
 * Wraps each listed joint in a style item on creation, in list order, so both lists share their
 * indices.
 */
#include "game/Scenery/CharacterStylization/CharacterStylizer.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Authoring.h"

namespace tuckaway {

void CharacterStylizer::Describe(Fields& fields)
{
    // The content key is `_items`, though what it fills is the list of joints.
    fields("_items", _joints);
}

void CharacterStylizer::OnCreated()
{
    for (const Ref<SpriteRenderer>& joint : _joints) {
        _items.emplace_back(*joint);
    }
}

TUCKAWAY_COMPONENT(CharacterStylizer);

}  // namespace tuckaway
