#pragma once

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/data/Value.h"

#include <optional>

namespace tuckaway {

/// Takes the key that repeats a node (`places`, `along`, `grid` or `scatter`) out of its description, and returns
/// where the copies stand; nothing when it has none.
std::optional<std::vector<Vec2>> TakePlacement(Value& node, Generator& generator);

}  // namespace tuckaway
