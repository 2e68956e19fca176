/*
 * Supplies the test that `UsageFinder` runs on each component. World renderers and widget images
 * are unrelated casts here, so both are tried, and a failed one counts as no match.
 */
#include "game/Scenery/CharacterStylization/SpritesFinder.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Authoring.h"
#include "engine/ui/Image.h"

namespace tuckaway {

bool SpritesFinder::Shows(const Component& component, const Sprite& look) const
{
    const auto* renderer = dynamic_cast<const SpriteRenderer*>(&component);
    const auto* image = dynamic_cast<const Image*>(&component);
    return (renderer && renderer->GetSprite() == look) || (image && image->GetSprite() == look);
}

TUCKAWAY_COMPONENT(SpritesFinder);

}  // namespace tuckaway
