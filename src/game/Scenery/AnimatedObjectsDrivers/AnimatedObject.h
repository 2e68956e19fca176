#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace tuckaway {

/// A member's name is the animator's trigger.
TUCKAWAY_ENUM(MovingCharTrigger, Left, Right, Idle, Move, Action, Flip);

/// The visible part of something that a driver moves.
class AnimatedObject : public Component {
public:
    virtual void Trigger(MovingCharTrigger movingCharacterTrigger) = 0;
};

}  // namespace tuckaway
