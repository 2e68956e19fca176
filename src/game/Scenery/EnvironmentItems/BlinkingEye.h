#pragma once

#include "engine/scene/Component.h"

namespace tuckaway {

class Animator;

/// One eye of a `QuestEyeBlinker`. Its animation has a state "Blink".
class BlinkingEye final : public Component {
public:
    void Describe(Fields& fields) override;
    void Blink();

private:
    Ref<Animator> _animator;
};

}  // namespace tuckaway
