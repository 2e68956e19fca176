#pragma once

#include "game/Scenery/EnvironmentItems/Pendulum.h"

namespace tuckaway {

/// Drifts its target across and up at different paces, so that it wanders over a rectangle.
class QuestAreaSwooper final : public Pendulum {
public:
    void Describe(Fields& fields) override;
    /// Starts over from where the target is now.
    void Swoop();

private:
    void OnCreated() override { Swoop(); }

    Vec2 _destination{1, 0.5f};
    Vec2 _speed{0.08f, 0.2f};
    Tween _across;
    Tween _up;
};

}  // namespace tuckaway
