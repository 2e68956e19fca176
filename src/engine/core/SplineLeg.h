#pragma once

#include "engine/core/Math.h"

#include <span>

namespace tuckaway {

/// One stretch of the smooth curve through some points: a centripetal Catmull-Rom spline, which makes no loop however
/// unevenly they are spaced. Drawn lines and walked paths both use it, so the same points give the same way.
class SplineLeg {
public:
    /// From point `index` to the next.
    SplineLeg(std::span<const Vec2> points, int index, bool closed);

    /// `t` runs from 0 to 1.
    Vec2 At(float t) const;
    /// How many straight segments stay within `tolerance` of it.
    int SegmentsFor(float tolerance) const;

private:
    Vec2 _from;
    Vec2 _to;
    Vec2 _fromHandle;
    Vec2 _toHandle;
};

}  // namespace tuckaway
