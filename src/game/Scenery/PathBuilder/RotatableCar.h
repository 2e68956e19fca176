#pragma once

#include "game/Scenery/PathBuilder/PathObject.h"

namespace tuckaway {

class Animator;

/// A vehicle whose animation picks its view from the parameter "Rotation".
class RotatableCar final : public PathObject {
public:
    void Describe(Fields& fields) override;
    void Rotate(float value) override;

private:
    Ref<Animator> _animator;
};

}  // namespace tuckaway
