#pragma once

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/data/Value.h"

#include <optional>

namespace tuckaway {

/// Whether the node is scattered clear of other nodes by their names, and so can be placed only once all the nodes
/// beside it are unfolded, also those that come after it.
bool PlacesAroundOthers(const Value& node);

/// Takes the key that repeats a node (`places`, `along`, `grid` or `scatter`) out of its description, and returns
/// where the copies stand; nothing when it has none. `siblings` are the unfolded nodes beside it, in the same frame.
std::optional<std::vector<Vec2>> TakePlacement(Value& node, Generator& generator, const Value& siblings);

}  // namespace tuckaway
