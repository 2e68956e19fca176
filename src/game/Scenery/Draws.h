#pragma once

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace tuckaway {

/// A uniform draw from a range that content gives as [min, max].
inline float DrawFrom(Vec2 range)
{
    return Random::Range(range.x, range.y);
}

inline bool TossCoin()
{
    return Random::Chance(0.5f);
}

}  // namespace tuckaway
