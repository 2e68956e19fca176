#include "game/Scenery/Traffic/Route.h"

#include "engine/scene/Authoring.h"

namespace tuckaway {

void Route::Describe(Fields& fields)
{
    fields("points", points);
    fields.Optional("orientation", orientation);
    fields.Optional("spawnInterval", spawnInterval);
    fields.Optional("speedRange", speedRange);
    if (points.empty()) {
        fields.Fail("points", "needs at least one point");
    }
}

}  // namespace tuckaway
