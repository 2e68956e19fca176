#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace tuckaway {

class Animator;

/// The figure of the prototype walker. Unmirrored it faces left, and it turns by itself to face where it goes.
class HulkController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Nothing for the trigger it already has.
    void ChangeAnimationTrigger(const std::string& newTrigger);
    void ChangeLookDirection();

private:
    void OnCreated() override { Run(); }
    Task<> Run();
    void ApplyPosture();
    void Face(float scaleX);

    Ref<Animator> _animator;
    float _armBackWeight = 0;
    float _armFrontWeight = 0;
    float _torsoBendValue = 0;
    float _flipDuration = 0.04f;
    std::string _currentTrigger = "Idle";
    Tween _flip;
    float _flipTarget = 0;
};

}  // namespace tuckaway
