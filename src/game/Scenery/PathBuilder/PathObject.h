#pragma once

#include "engine/scene/Component.h"

namespace tuckaway {

/// A vehicle that a `TweenPathMover` tells where it is heading.
class PathObject : public Component {
public:
    /// Degrees from straight up, positive to the right.
    virtual void Rotate(float value) = 0;
};

}  // namespace tuckaway
