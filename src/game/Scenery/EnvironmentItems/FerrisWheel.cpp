/*
 * Creates one cage per pin and then, each frame, moves the cages before turning the wheels. That
 * order is what leaves the cages a frame behind.
 */
#include "game/Scenery/EnvironmentItems/FerrisWheel.h"

#include "engine/core/Clock.h"
#include "engine/scene/Authoring.h"
#include "engine/scene/Scene.h"
#include "game/Helpers/Follower.h"
#include "game/Helpers/Rotator.h"

namespace tuckaway {

void FerrisWheel::Describe(Fields& fields)
{
    fields("cageTemplate", _cageTemplate);
    fields("rotationSpeed", _rotationSpeed);
    fields("wheels", _wheels);
    fields("pinPoints", _pinPoints);
}

void FerrisWheel::OnCreated()
{
    for (const Ref<Node>& pin : _pinPoints) {
        // The cage goes under this node and not under its pin, so it does not inherit the pin's
        // rotation.
        auto& cage = GetScene().Instantiate<Follower>(_cageTemplate, &GetNode());
        cage.GetNode().SetPosition(pin->Position());
        cage.SetTarget(pin);
        _followers.emplace_back(cage);
    }
}

void FerrisWheel::Update()
{
    for (const Ref<Follower>& cage : _followers) {
        cage->Follow();
    }
    for (const Ref<Rotator>& wheel : _wheels) {
        // Scaling by frame time keeps the pace steady: a speed of 30 gives 0.6 for a frame of 0.02
        // s.
        wheel->Rotate(_rotationSpeed * Clock::DeltaTime());
    }
}

TUCKAWAY_COMPONENT(FerrisWheel);

}  // namespace tuckaway
