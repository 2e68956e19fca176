/*
 * Reads a route's settings and works out how many cars to make ahead for it. The estimate pairs
 * the lowest speed with the shortest interval, the case that puts the most cars on the way.
 */
#include "game/Scenery/Traffic/Route.h"

#include "engine/core/Clock.h"
#include "engine/scene/Authoring.h"
#include "game/Scenery/Traffic/Capacity.h"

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

int Route::MostCars() const
{
    double slowestTrip = 0;
    // Needs a first point, which is why `Describe` reports an empty list. The first leg has no
    // length and adds just its frame allowance. Points 10 units apart at speed 2 take 5 seconds
    // plus allowances; with a car every second and allowances under a second in total, that makes
    // 7.
    Vec2 from = points.front()->Position();
    for (const Ref<Node>& point : points) {
        const Vec2 to = point->Position();
        // Each leg is rounded up to whole frames.
        slowestTrip += Distance(std::exchange(from, to), to) / speedRange.x + Clock::LongestFrame;
    }
    return MostOnTheWay(slowestTrip, spawnInterval.x);
}

}  // namespace tuckaway
