#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace tuckaway {

/// A line through some points, measured so that it can be travelled at an even pace.
class Polyline {
public:
    Polyline() = default;
    /// Needs at least one point. A smooth route curves through them; a closed one returns to the first.
    explicit Polyline(const std::vector<Vec2>& points, bool smooth = false, bool closed = false);

    float Length() const { return _distances.back(); }
    /// Stops at both ends.
    Vec2 PointAt(float distance) const;
    /// The index of the last given point at or before that distance.
    int LastPointAt(float distance) const;
    /// The index of the first given point at or after that distance.
    int NextPointAt(float distance) const;

private:
    std::size_t SampleAt(float distance) const;

    std::vector<Vec2> _samples{Vec2{}};
    std::vector<float> _distances{0};
    int _samplesPerLeg = 1;
};

}  // namespace tuckaway
