#pragma once

#include "engine/scene/Component.h"
#include "game/Scenery/EnvironmentItems/QuestInterfaces.h"

namespace tuckaway {

/// Spins nodes at a speed drawn once. The speed is in degrees per frame, not per second.
class QuestRotator final : public Component, public IQuestRotatable {
public:
    void Describe(Fields& fields) override;
    void Rotate() override;

private:
    void OnCreated() override;
    void Update() override { Rotate(); }

    Vec2 _speed{1, 2};
    std::vector<Ref<Node>> _rotatables;
    bool _canChangeDirection = false;
    float _rotationSpeed = 0;
};

}  // namespace tuckaway
