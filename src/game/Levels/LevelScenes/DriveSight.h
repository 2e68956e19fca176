#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace tuckaway {

class TrackMover;

/// Tells which places of a map a drive gives the player a fair look at: three seconds on end, clear of the bars, at
/// the opening zoom on a screen of any shape.
class DriveSight final {
public:
    explicit DriveSight(const TrackMover& mover);

    /// True for every place when the mover cannot tell its route.
    bool Shows(Vec2 foot) const;

private:
    std::vector<Vec2> _cameraPositions;
};

}  // namespace tuckaway
