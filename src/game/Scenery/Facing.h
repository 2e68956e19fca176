#pragma once

#include "engine/scene/Node.h"

namespace tuckaway {

/// Makes a node look the other way.
inline void Mirror(Node& node)
{
    node.SetLocalScale(node.LocalScale() * Vec2{-1, 1});
}

}  // namespace tuckaway
