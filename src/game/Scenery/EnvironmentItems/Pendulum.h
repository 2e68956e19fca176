#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace tuckaway {

/// The base of what swings a target gently to and fro without end.
class Pendulum : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    Node& Target() const { return *_target; }
    /// Makes a tween, whose duration is read as a speed, go back and forth.
    static Tween Swing(const Tween& tween);

private:
    void OnDestroyed() override;

    Ref<Node> _target;
};

}  // namespace tuckaway
