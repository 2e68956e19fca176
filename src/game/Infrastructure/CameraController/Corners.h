#pragma once

#include "engine/core/Math.h"

#include <array>

namespace tuckaway {

/// Clockwise from the bottom left.
constexpr std::array<Vec2, 4> CornersOf(const Rect& box)
{
    return {box.min, Vec2{box.min.x, box.max.y}, box.max, Vec2{box.max.x, box.min.y}};
}

}  // namespace tuckaway
