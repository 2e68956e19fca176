#pragma once

#include "engine/scene/Component.h"
#include "game/Scenery/Traffic/RandomPause.h"

namespace tuckaway {

/// A boat that sails from its left point to its right one, jumps back, waits and sails again. The first crossing
/// begins wherever the boat was put.
class Yacht final : public Component {
public:
    void Describe(Fields& fields) override;
    void InitDelay() { _pause.Restart(); }

private:
    void OnFirstFrame() override;
    void Update() override;

    Ref<Node> _rightPoint;
    Ref<Node> _leftPoint;
    float _speed = 0.1f;
    Ref<Node> _yacht;
    RandomPause _pause;
    float _yachtPosition = 0;
};

}  // namespace tuckaway
