#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace tuckaway {

/// Pointer input on the world, the same from fingers and from a mouse. Points and deltas are in screen units.
class IUserInput {
public:
    virtual ~IUserInput() = default;

    /// Forgets the pointers that are down.
    virtual void Clear() = 0;

    Event<Vec2> PointerDownInputReceived;
    Event<Vec2> PointerUpInputReceived;
    /// In place of the release, for a press that was taken away.
    Event<> PointerCancelled;
    /// The position and the delta.
    Event<Vec2, Vec2> InputMoveReceived;
    /// Positive to zoom in.
    Event<float> InputScaleReceived;
};

}  // namespace tuckaway
