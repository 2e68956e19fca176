#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace tuckaway {

class Animator;
class SpriteRenderer;

/// A pooled vehicle of a `TrafficLine`. Unmirrored, it faces left.
class Transport : public Component {
public:
    void Describe(Fields& fields) override;

    /// `direction` is true for one that goes to the right.
    virtual void Init(Sprite /*sprite*/, bool /*direction*/, bool /*animated*/) {}

    /// From 0 at the lane's start to 1 at its end.
    float RelativePosition() const { return _relativePosition; }
    void SetRelativePosition(float position) { _relativePosition = position; }

protected:
    void SetOff(Sprite sprite, bool direction);
    void SetAnimated(bool animated);

private:
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<Animator> _animator;
    float _relativePosition = 0;
};

}  // namespace tuckaway
