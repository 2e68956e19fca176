#pragma once

#include "game/Scenery/AnimatedObjectsDrivers/AnimatedObject.h"

namespace tuckaway {

class Animator;

/// Turns about by mirroring a node, and leaves all other triggers to its animator.
class FlippingAnimatedObject final : public AnimatedObject {
public:
    void Describe(Fields& fields) override;
    void Trigger(MovingCharTrigger movingCharacterTrigger) override;

private:
    Ref<Node> _flipTransform;
    Ref<Animator> _animator;
};

}  // namespace tuckaway
