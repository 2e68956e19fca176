#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace tuckaway {

class AnimatedObject;
class TweenPath;

/// Runs a path again and again, with a rest of random length before each pass.
class PassingObject final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;
    void OnDestroyed() override;
    Task<> Rest();
    void Turn();

    Ref<AnimatedObject> _movingChar;
    Ref<TweenPath> _tweenPath;
    Vec2 _delay;
    bool _doFlip = false;
};

}  // namespace tuckaway
