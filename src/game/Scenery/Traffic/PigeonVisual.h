/*
 * Declares a bird whose movement and facing both go through animator triggers. `SetDirection` is a
 * shorthand for `SetAnimation` with the right or left trigger, and flips no sprite itself.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/Scenery/AnimatedObjectsDrivers/AnimatedObject.h"

namespace tuckaway {

class Animator;

/// The pooled bird that a `PigeonController` flies.
class PigeonVisual final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetAnimation(MovingCharTrigger trigger);
    void SetDirection(bool right) { SetAnimation(right ? MovingCharTrigger::Right : MovingCharTrigger::Left); }

private:
    Ref<Animator> _animator;
};

}  // namespace tuckaway
