#pragma once

#include "game/Scenery/EnvironmentItems/Pendulum.h"

namespace tuckaway {

/// Drifts its target to a point of its parent's space and back.
class QuestSwooper final : public Pendulum {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;

    Vec2 _destination{1, 0.5f};
    float _delay = 0;
    float _speed = 0.2f;
};

}  // namespace tuckaway
