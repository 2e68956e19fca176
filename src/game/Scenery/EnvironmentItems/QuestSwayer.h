#pragma once

#include "game/Scenery/EnvironmentItems/Pendulum.h"

namespace tuckaway {

/// Rocks its target between two angles.
class QuestSwayer final : public Pendulum {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;

    Vec2 _range{-10, 10};
    float _speed = 5;
};

}  // namespace tuckaway
