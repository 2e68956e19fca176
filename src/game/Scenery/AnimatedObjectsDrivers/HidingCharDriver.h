#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace tuckaway {

class Animator;

/// A member's name is the animator's trigger.
TUCKAWAY_ENUM(HidingCharTrigger, Pop, Hide, Flip);

/// A creature that pops out at one of its hiding places, looks about, and ducks away again.
class HidingCharDriver final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;
    Task<> PlayHideAndSeek();
    void MoveToHidePoint();
    void Trigger(HidingCharTrigger trigger);

    Ref<Animator> _animator;
    std::vector<Ref<Node>> _hidePoints;
    Vec2 _timeRange{5, 10};
    float _flipChanse = 0.5f;
};

}  // namespace tuckaway
