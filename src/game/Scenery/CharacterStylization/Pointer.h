#pragma once

#include "engine/scene/Component.h"

namespace tuckaway {

class Animator;
class PointerRouter;
class Screen;
class Stage;

/// A hand in place of the mouse cursor, for recording play. It is mirrored on the right half of the screen, but never
/// turns in the middle of a drag.
class Pointer final : public Component {
public:
    Pointer(PointerRouter& mouse, const Stage& stage, const Screen& screen);

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void Update() override;
    void OnDestroyed() override;

    PointerRouter& _mouse;
    const Stage& _stage;
    const Screen& _screen;
    Ref<Animator> _finger;
    Vec2 _scale;
    bool _pressed = false;
};

}  // namespace tuckaway
