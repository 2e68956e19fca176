#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace tuckaway {

class Follower;
class Rotator;

/// A wheel that hangs a cage from each of its pins. The cages stay upright, a frame behind their pins.
class FerrisWheel final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void Update() override;

    Template _cageTemplate;
    float _rotationSpeed = 0;
    std::vector<Ref<Rotator>> _wheels;
    std::vector<Ref<Node>> _pinPoints;
    std::vector<Ref<Follower>> _followers;
};

}  // namespace tuckaway
