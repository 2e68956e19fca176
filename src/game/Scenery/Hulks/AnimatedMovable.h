#pragma once

#include "game/Scenery/Hulks/MovableObject.h"

namespace tuckaway {

class Animator;

/// A movable drawn facing right. It turns left and right by mirroring; a custom action is an animator trigger and a
/// wait.
class AnimatedMovable final : public MovableObject {
public:
    void Describe(Fields& fields) override;

    Task<> Custom(MoverAction action) override;
    void Turn(const MoverAction& action) override;

private:
    Ref<Animator> _animator;
};

}  // namespace tuckaway
