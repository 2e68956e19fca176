#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Node.h"

namespace tuckaway {

class Fields;

TUCKAWAY_ENUM(Orientation, Front, Back);

/// The way of a stream of cars. They enter at the first point and vanish at the last.
struct Route {
    std::vector<Ref<Node>> points;
    Orientation orientation = Orientation::Front;
    /// Ranges: seconds between two cars, and units per second on each leg.
    Vec2 spawnInterval{1, 1};
    Vec2 speedRange{1, 1};

    void Describe(Fields& fields);
    int MostCars() const;
};

}  // namespace tuckaway
