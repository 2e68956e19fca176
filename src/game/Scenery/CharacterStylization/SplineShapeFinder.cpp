/*
 * Supplies the test that `UsageFinder` runs on each component: it must be an `OutlineRenderer`
 * whose fill equals the sought colour.
 */
#include "game/Scenery/CharacterStylization/SplineShapeFinder.h"

#include "engine/render/OutlineRenderer.h"
#include "engine/scene/Authoring.h"

namespace tuckaway {

bool SplineShapeFinder::Shows(const Component& component, const Color& look) const
{
    const auto* shape = dynamic_cast<const OutlineRenderer*>(&component);
    return shape && shape->Fill() == look;
}

TUCKAWAY_COMPONENT(SplineShapeFinder);

}  // namespace tuckaway
